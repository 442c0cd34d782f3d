/*
 * Draws the stage through a software renderer onto a surface in memory and hands the pixels on as
 * a PNG file, as JPEG bytes or as a single colour. These three go through shoot, whose surface
 * stays the camera's own and is drawn over or replaced by the next shot.
 */
#include "platform/window/camera.h"

#include <cmath>

#include <SDL_image.h>

namespace palace {

SDL_Surface* Camera::shoot(const Rect& region, double scale) {
    const int width = static_cast<int>(std::lround(region.width * scale));
    const int height = static_cast<int>(std::lround(region.height * scale));
    if (width <= 0 || height <= 0) return nullptr;
    if (!renderer_ || film_->w != width || film_->h != height) {
        // The renderer draws through the output and the output into the film, so they go in that
        // order, before the film is replaced.
        renderer_.reset();
        output_.reset();
        film_ = makeSurface(width, height);
        output_.reset(SDL_CreateSoftwareRenderer(film_.get()));
        if (!output_) return nullptr;
        renderer_ = std::make_unique<Renderer>(*output_, stage_);
    }
    renderer_->render(region);
    // SDL may still hold queued drawing; the film has it after the flush.
    SDL_RenderFlush(output_.get());
    for (Pixel& pixel : pixelsOf(*film_)) pixel.a = SDL_ALPHA_OPAQUE;
    return film_.get();
}

bool Camera::savePng(const std::filesystem::path& file, double scale) {
    std::error_code failsOnSaving;
    std::filesystem::create_directories(file.parent_path(), failsOnSaving);
    SDL_Surface* shot = shoot(screenRect, scale);
    return shot && IMG_SavePNG(shot, file.c_str()) == 0;
}

std::optional<std::string> Camera::captureJpeg(const Rect& region, double scale) {
    constexpr int quality = 90;
    constexpr std::size_t headerRoom = 4096;
    SDL_Surface* shot = shoot(region, scale);
    if (!shot) return std::nullopt;

    std::string bytes(pixelsOf(*shot).size_bytes() + headerRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SaveJPG_RW(shot, stream, 0, quality) == 0;
    // The stream's position is the length written, and must be read before the close.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return saved ? std::optional{std::move(bytes)} : std::nullopt;
}

Color Camera::colorAt(Point point) {
    SDL_Surface* shot = screenRect.contains(point) ? shoot(screenRect, 1) : nullptr;
    if (!shot) return Color::clear();
    // At scale 1 a unit is a pixel: the point (3.7, 2.2) reads index 2 * screenW + 3, as the cast
    // drops the rest of x.
    const Pixel pixel = pixelsOf(*shot)[static_cast<std::size_t>(std::floor(point.y) * screenW + point.x)];
    return {pixel.r, pixel.g, pixel.b};
}

}  // namespace palace
