#pragma once

#include <deque>
#include <span>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "platform/display/canvas.h"
#include "platform/display/transform.h"
#include "platform/window/texture_cache.h"

namespace palace {

class DisplayObject;
class Stage;

/// Draws a stage with an SDL renderer, accelerated or not.
///
/// A retained renderer keeps the last frame in a texture of its own, and draws again only where that frame and the
/// new one differ: a screen whose only motion is a bobbing building costs the building, not the screen.
class Renderer final : private Canvas {
public:
    Renderer(SDL_Renderer& output, Stage& stage, std::size_t textureBudget = TextureCache::defaultBudget,
             bool retained = false);
    virtual ~Renderer() = default;

    /// Draws `region` of the screen over the whole output. Retained, it returns false, and leaves the output as it was,
    /// when nothing shows otherwise than in the frame before.
    bool render(const Rect& region = screenRect);
    /// For when the device has lost its textures.
    void dropTextures();
    std::size_t textureBytes() const { return textures_.bytes(); }
    /// The output's pixels that the last frame drew again.
    std::int64_t pixelsDrawn() const { return pixelsDrawn_; }
    /// Where the last frame drew again, in output pixels.
    const std::vector<SDL_Rect>& regionsDrawn() const { return regions_; }
    /// Makes the next frame draw everything again, as when the window has been uncovered.
    void redrawAll() { shown_.clear(); }
    /// For an output that keeps its pixels from one frame to the next: a retained renderer then draws on it directly,
    /// rather than on a texture of its own that it copies over the whole output every frame.
    void keepDrawingOnOutput(bool keepsPixels);

    /// One step of a frame, noted first and drawn afterwards, in the damaged regions only.
    struct Command {
        enum class Kind : std::uint8_t { Draw, BeginContent, BeginMask, Combine };
        Kind kind = Kind::Draw;
        SDL_Rect clip{};    ///< Output pixels.
        SDL_Rect bounds{};  ///< All that it may change, within the clip.
        // A draw: a copy by the software renderer, a filled rectangle, or triangles.
        enum class Shape : std::uint8_t { Copy, Rectangle, Quad, Triangles };
        Shape shape = Shape::Triangles;
        const TextureCache::Entry* entry = nullptr;  ///< Null for plain colour.
        std::uint64_t generation = 0;                ///< Of the entry's texture, which tells a new one from the old.
        SDL_Color color{};
        SDL_Rect source{};
        SDL_Rect box{};
        SDL_FRect rectangle{};
        double degrees = 0;
        int flip = 0;
        std::vector<SDL_Vertex> vertices;  ///< A quad's four corners, or triangles.
        // A mask: its depth, and for the start of its content, the index of its end.
        std::size_t depth = 0;
        std::size_t end = 0;
        // What it hides beneath it: all that it surely covers, but for the box where it lets some through.
        SDL_Rect covers{};
        SDL_Rect seeThrough{};

        bool operator==(const Command& other) const;
    };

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
    /// The regions where `commands_` draws otherwise than `shown_`, in output pixels.
    std::vector<SDL_Rect> damage() const;
    void replay(const SDL_Rect& region);
    void draw(const Command& command, const SDL_Rect& region);
    void clearRegion(const SDL_Rect& region, Color color);
    void combineLayers(const MaskLayers& layers, SDL_Texture* target, const SDL_Rect& box);
    void combineLayersInMemory(const MaskLayers& layers, SDL_Texture* target, const SDL_Rect& box);
    void setTarget(SDL_Texture* target);
    void setClip(const SDL_Rect& clip);
    void record(Command command);
    void noteCover(Command& command, const TextureCache::Entry& entry, const Rect& source, const Rect& target) const;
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
    bool retained_ = false;
    bool outputKeepsPixels_ = false;
    TexturePtr canvas_;             ///< Retained, the frame last drawn, unless the output keeps it.
    SDL_Texture* frame_ = nullptr;  ///< Where the frame is drawn: the canvas, or the output.
    std::vector<Command> commands_;
    std::vector<Command> shown_;  ///< What the canvas shows.
    std::int64_t pixelsDrawn_ = 0;
    std::vector<SDL_Rect> regions_;
    Rect viewport_;
    SDL_Rect appliedClip_{};
    double density_ = 1;
    const DisplayObject* shownScene_ = nullptr;  ///< Only compared.
    State state_;
    std::deque<MaskLayers> maskLayers_;
    std::size_t maskDepth_ = 0;
};

}  // namespace palace
