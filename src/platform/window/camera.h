#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/window/renderer.h"

namespace palace {

/// Takes pictures of the stage in memory, with neither a window nor a graphics driver.
class Camera {
public:
    explicit Camera(Stage& stage) : stage_(stage) {}

    bool savePng(const std::filesystem::path& file, double scale);
    std::optional<std::string> captureJpeg(const Rect& region, double scale);
    Color colorAt(Point point);
    std::size_t textureBytes() const { return renderer_ ? renderer_->textureBytes() : 0; }

private:
    /// Null for an empty region.
    SDL_Surface* shoot(const Rect& region, double scale);

    Stage& stage_;
    SurfacePtr film_;
    RendererPtr output_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace palace
