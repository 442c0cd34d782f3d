#pragma once

#include <array>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "platform/display/canvas.h"
#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"
#include "platform/window/renderer.h"
#include "platform/window/sdl.h"

// What the benchmarks compare a frame of ours with.
namespace palace::bench {

/// Notes what the stage shows, to draw the same pixels again with nothing but SDL: pictures at the size that the
/// renderer decodes them at, texts, boxes and outlines.
class BareFrame final : private Canvas {
public:
    BareFrame(SDL_Renderer& output, Stage& stage) : output_(output), fonts_(stage.fonts()) {
        packScale_ = stage.pictures().scale();
        for (const ShownObject& shown : stage.shownObjects()) {
            toScreen_ = shown.object->screenTransform();
            shown.object->draw(*this);
        }
    }

    [[nodiscard]] std::size_t quadCount() const { return quads_.size(); }

    void draw() {
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(&output_, SDL_BLENDMODE_BLEND);
        SDL_RenderClear(&output_);
        for (const auto& [texture, corners] : quads_) {
            SDL_RenderGeometry(&output_, texture, corners.data(), 4, triangles.data(), 6);
        }
        for (const auto& strip : strips_) {
            SDL_RenderGeometry(&output_, nullptr, strip.data(), static_cast<int>(strip.size()), nullptr, 0);
        }
    }

private:
    /// A whole picture at the output's one pixel a unit, and a part cut from the pack's pixels, as the renderer does.
    void drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color, bool) override {
        const bool whole = source == Rect{0, 0, 1, 1};
        TexturePtr& texture = textures_[{picture.id, whole}];
        if (!texture) {
            SurfacePtr loaded{IMG_Load(picture.file.c_str())};
            if (whole && packScale_ > 1) {
                SurfacePtr smaller{SDL_CreateRGBSurfaceWithFormat(
                    0, static_cast<int>(std::ceil(loaded->w / packScale_)),
                    static_cast<int>(std::ceil(loaded->h / packScale_)), 32, SDL_PIXELFORMAT_BGRA32)};
                SurfacePtr converted{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0)};
                SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
                SDL_SoftStretchLinear(converted.get(), nullptr, smaller.get(), nullptr);
                loaded = std::move(smaller);
            }
            texture.reset(SDL_CreateTextureFromSurface(&output_, loaded.get()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        addQuad(texture.get(), source, target);
    }
    void fillBox(const Rect& box, double, Color) override { addQuad(nullptr, {}, box); }
    void drawText(const TextLayout& layout, Point topLeft, Color) override {
        if (layout.glyphs.empty()) return;
        TexturePtr& texture = texts_[layout.id];
        if (!texture) texture.reset(SDL_CreateTextureFromSurface(&output_, fonts_.rasterise(layout, 1).get()));
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
        addQuad(texture.get(), {0, 0, 1, 1}, {topLeft.x - Fonts::margin, topLeft.y - Fonts::margin, width, height});
    }
    /// A ring of as many triangles as the renderer's, with square corners.
    void strokeBox(const Rect& box, double, double width, Color color) override {
        constexpr int trianglesOfARoundedRing = 88;
        const Rect outer = box.grown(width / 2);
        const Rect inner = box.grown(-width / 2);
        const std::array<Rect, 4> sides{{{outer.x, outer.y, outer.width, width},
                                         {outer.x, inner.bottom(), outer.width, width},
                                         {outer.x, inner.y, width, inner.height},
                                         {inner.right(), inner.y, width, inner.height}}};
        std::vector<SDL_Vertex> strip;
        const SDL_Color fill{static_cast<Uint8>(color.r), static_cast<Uint8>(color.g), static_cast<Uint8>(color.b),
                             static_cast<Uint8>(color.a)};
        for (int triangle = 0; triangle < trianglesOfARoundedRing; ++triangle) {
            const Rect& side = sides[static_cast<std::size_t>(triangle % 8 / 2)];
            const bool upper = triangle % 2 == 0;
            for (const Point corner : {Point{side.x, side.y}, Point{side.right(), upper ? side.y : side.bottom()},
                                       Point{upper ? side.right() : side.x, side.bottom()}}) {
                const Point at = toScreen_.apply(corner);
                strip.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)}, fill, {}});
            }
        }
        strips_.push_back(std::move(strip));
    }

    void addQuad(SDL_Texture* texture, const Rect& source, const Rect& target) {
        const auto toFloats = [](Point at) { return SDL_FPoint{static_cast<float>(at.x), static_cast<float>(at.y)}; };
        const auto corner = [&](int right, int down) {
            const auto of = [=](const Rect& box) {
                return box.topLeft() + Point{right * box.width, down * box.height};
            };
            return SDL_Vertex{toFloats(toScreen_.apply(of(target))), {255, 255, 255, 255}, toFloats(of(source))};
        };
        quads_.push_back({texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}});
    }

    SDL_Renderer& output_;
    Fonts& fonts_;
    double packScale_ = 1;
    Transform toScreen_;
    std::map<std::pair<std::uint64_t, bool>, TexturePtr> textures_;
    std::map<std::uint64_t, TexturePtr> texts_;
    std::vector<std::pair<SDL_Texture*, std::array<SDL_Vertex, 4>>> quads_;
    std::vector<std::vector<SDL_Vertex>> strips_;
};

/// The processor time of a draw, once the driver has finished it: reading a pixel back makes it.
inline double cpuTimeOf(SDL_Renderer& output, const auto& draw) {
    const std::clock_t start = std::clock();
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel{};
    draw();
    SDL_RenderReadPixels(&output, &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// What the stage shows, drawn by our renderer and by `BareFrame` in turn once an iteration, on an offscreen window
/// with SDL's choice of renderer or its software one. Puts `quads`, `frameMs` (ours) and `overBareSdl` in the
/// counters and returns the renderer's name; without a renderer, skips the benchmark and returns nothing.
inline std::optional<std::string> timeAgainstBareSdl(benchmark::State& state, Stage& stage, bool software = false) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const WindowPtr window{SDL_CreateWindow("bench", 0, 0, static_cast<int>(screenW), static_cast<int>(screenH), 0)};
    const RendererPtr output{SDL_CreateRenderer(window.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0)};
    if (!output) {
        state.SkipWithError(SDL_GetError());
        return std::nullopt;
    }
    BareFrame bare{*output, stage};
    Renderer renderer{*output, stage};

    // The first frame of ours loads what it draws.
    cpuTimeOf(*output, [&] { renderer.render(); });
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ours += cpuTimeOf(*output, [&] { renderer.render(); });
        theirs += cpuTimeOf(*output, [&] { bare.draw(); });
    }
    state.counters["quads"] = static_cast<double>(bare.quadCount());
    state.counters["frameMs"] = {ours * 1000, benchmark::Counter::kAvgIterations};
    state.counters["overBareSdl"] = ours / theirs;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(output.get(), &info);
    return info.name;
}

}  // namespace palace::bench
