#pragma once

#include <deque>
#include <span>

#include "platform/display/canvas.h"
#include "platform/display/transform.h"
#include "platform/window/texture_cache.h"

namespace palace {

class DisplayObject;
class Stage;

/// Draws a stage with an SDL renderer, accelerated or not.
class Renderer final : private Canvas {
public:
    Renderer(SDL_Renderer& output, Stage& stage, std::size_t textureBudget = TextureCache::defaultBudget);
    virtual ~Renderer() = default;

    /// Draws `region` of the screen over the whole output.
    void render(const Rect& region = screenRect);
    /// For when the device has lost its textures.
    void dropTextures();
    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    /// What an object inherits from its ancestors.
    struct State {
        Transform toPixels;
        double alpha = 1;
        Rect clip;
    };

    /// Where one level of masking draws the object and its mask.
    struct MaskLayers {
        TexturePtr content;
        TexturePtr mask;
    };

    void visit(DisplayObject& object, const State& outer);
    void paint(DisplayObject& object, const State& state);
    void paintMasked(DisplayObject& object, const State& state);
    void beginLayer(TexturePtr& layer);
    void combineLayers(const MaskLayers& layers, SDL_Texture* target, const Rect& area);
    void combineLayersInMemory(const MaskLayers& layers, SDL_Texture* target, const Rect& area);
    void setTarget(SDL_Texture* target);
    /// Whether any of a local box can show. If so, the output is clipped for it.
    bool prepare(const Rect& box);
    /// The pixels a unit of a picture of `size` that fill `target`, and at least the output's.
    double densityOf(const Rect& target, Size size) const;

    void drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color tint,
                     bool greyscale) override;
    void drawText(const TextLayout& layout, Point topLeft, Color color) override;
    void fillBox(const Rect& box, double cornerRadius, Color color) override;
    void strokeBox(const Rect& box, double cornerRadius, double width, Color color) override;
    void drawTexture(const TextureCache::Entry& entry, const Rect& source, const Rect& target, Color tint);
    void fillStrip(std::span<const Point> points, Color color);

    SDL_Renderer* output_;
    Stage& stage_;
    TextureCache textures_;
    bool software_ = false;
    Rect viewport_;
    Rect appliedClip_;
    double density_ = 1;
    const DisplayObject* shownScene_ = nullptr;  ///< Only compared.
    State state_;
    std::deque<MaskLayers> maskLayers_;
    std::size_t maskDepth_ = 0;
};

}  // namespace palace
