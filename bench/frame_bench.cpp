#include <cmath>
#include <ctime>
#include <optional>

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/display/fonts.h"
#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/window/renderer.h"

namespace palace {
namespace {

constexpr int imageCount = 300;
constexpr int textCount = 60;
constexpr int transitionCount = 100;
constexpr int fileCount = 30;

PlatformOptions windowOptions() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // The environment may still choose a real display.
    return {.windowed = true, .realClock = true};
}

double cpuSecondsOf(const auto& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Fills the stage with images and texts, and returns them from bottom to top.
std::vector<ShownObject> buildBusyScreen(Platform& platform) {
    const SurfacePtr tile = makeSurface(48, 48);
    std::ranges::fill(pixelsOf(*tile), Pixel{40, 90, 200, 230});
    Group& layer = platform.stage().overlay();
    for (int i = 0; i < imageCount; ++i) {
        const std::string name = fmt::format("{}.png", i % fileCount);
        if (i < fileCount) IMG_SavePNG(tile.get(), (platform.options().documentsDir / name).c_str());
        layer.add<Image>(name, ImageFolder::Documents)->setPosition({30 + i % 15 * 30, 30 + i / 15 * 38});
    }
    for (int i = 0; i < textCount; ++i) {
        layer.addText(fmt::format("大臣等級 {}", i), {.size = 18}, {60 + i % 4 * 120, 30 + i / 4 * 50});
    }
    return platform.stage().shownObjects();
}

/// The same quads, drawn with nothing but SDL.
class BareFrame {
public:
    BareFrame(SDL_Renderer& output, Platform& platform, const std::vector<ShownObject>& objects) : output_(output) {
        Fonts& fonts = platform.stage().fonts();
        for (const ShownObject& object : objects) {
            const bool isText = object.kind == "text";
            TexturePtr& texture = textures_[object.value];
            if (!texture) {
                // In the renderer's byte order, which the software renderer blends quicker than the file's.
                const SurfacePtr surface =
                    isText ? fonts.rasterise(fonts.layOut(object.value, {.size = 18}), 1)
                           : SurfacePtr{SDL_ConvertSurfaceFormat(
                                 SurfacePtr{IMG_Load((platform.options().documentsDir / object.value).c_str())}.get(),
                                 SDL_PIXELFORMAT_BGRA32, 0)};
                texture.reset(SDL_CreateTextureFromSurface(&output, surface.get()));
                SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            }
            // At its own pixels, where the box of a text comes within a pixel of them, as the renderer draws it.
            const Rect box = object.box.grown(isText ? Fonts::margin : 0);
            int width = 0;
            int height = 0;
            SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
            quads_.emplace_back(texture.get(),
                                SDL_FRect{static_cast<float>(box.x), static_cast<float>(box.y),
                                          static_cast<float>(std::abs(box.width - width) < 1 ? width : box.width),
                                          static_cast<float>(std::abs(box.height - height) < 1 ? height : box.height)});
        }
    }

    void draw() {
        SDL_RenderClear(&output_);
        for (const auto& [texture, box] : quads_) SDL_RenderCopyF(&output_, texture, nullptr, &box);
    }

private:
    SDL_Renderer& output_;
    std::map<std::string, TexturePtr> textures_;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> quads_;
};

/// One draw of ours against one of SDL's, on the same output: the platform has no window of its own to draw on while
/// its time passes. On SDL's choice of renderer (range 0), and on its software renderer (1), which the window takes
/// where OpenGL draws on the processor; there `overOpenGl` weighs our frame against SDL's on its choice, OpenGL, as
/// well. The aim: `overBareSdl` at most 1.05.
void busyFrame(benchmark::State& state) {
    Platform platform{};
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    // Past every window, renderer and texture below.
    struct Video {
        Video() = default;
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } const video;
    const bool software = state.range(0) != 0;
    const auto openWindow = [] {
        return WindowPtr{SDL_CreateWindow("bench", 0, 0, static_cast<int>(screenW), static_cast<int>(screenH), 0)};
    };
    const WindowPtr window = openWindow();
    const RendererPtr output{SDL_CreateRenderer(window.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0)};
    const WindowPtr otherWindow = software ? openWindow() : nullptr;
    const RendererPtr otherOutput{software ? SDL_CreateRenderer(otherWindow.get(), -1, 0) : nullptr};
    if (!output || (software && !otherOutput)) return state.SkipWithError(SDL_GetError());
    const auto objects = buildBusyScreen(platform);
    for (const ShownObject& moving : std::span{objects}.first(transitionCount)) {
        moving.object->animate({.time = 1h, .x = 20, .alpha = -0.5, .relative = true});
    }
    BareFrame bare{*output, platform, objects};
    std::optional<BareFrame> bareOnItsChoice;
    if (otherOutput) bareOnItsChoice.emplace(*otherOutput, platform, objects);
    Renderer renderer{*output, platform.stage()};
    renderer.render();

    // Reading a pixel back makes the driver finish the frame.
    const auto finish = [](SDL_Renderer& drawn) {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel{};
        SDL_RenderReadPixels(&drawn, &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    };
    finish(*output);
    double ours = 0;
    double theirs = 0;
    double theirsOnItsChoice = 0;
    // The side that draws first after the stage has moved finds less of what it needs in the processor's caches, so
    // each draws first every other frame.
    bool oursFirst = true;
    for ([[maybe_unused]] auto iteration : state) {
        platform.advance(frameTime);
        const auto drawOurs = [&] {
            ours += cpuSecondsOf([&] {
                renderer.render();
                finish(*output);
            });
        };
        const auto drawTheirs = [&] {
            theirs += cpuSecondsOf([&] {
                bare.draw();
                finish(*output);
            });
        };
        if (oursFirst) {
            drawOurs();
            drawTheirs();
        } else {
            drawTheirs();
            drawOurs();
        }
        oursFirst = !oursFirst;
        if (bareOnItsChoice) {
            theirsOnItsChoice += cpuSecondsOf([&] {
                bareOnItsChoice->draw();
                finish(*otherOutput);
            });
        }
    }
    state.counters["frameMs"] = {ours * 1000, benchmark::Counter::kAvgIterations};
    state.counters["overBareSdl"] = ours / theirs;
    if (bareOnItsChoice) state.counters["overOpenGl"] = ours / theirsOnItsChoice;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(output.get(), &info);
    state.SetLabel(info.name);
}
BENCHMARK(busyFrame)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

/// The aim: `percentOfCore` under 2.
void stillScreen(benchmark::State& state) {
    constexpr Millis warmUp = 1s;
    constexpr std::chrono::duration<double> measured = 2s;
    for ([[maybe_unused]] auto iteration : state) {
        Platform platform{windowOptions()};
        buildBusyScreen(platform);
        Group& layer = platform.stage().overlay();
        std::clock_t start = 0;
        layer.after(platform.runningTime() + warmUp, [&] {
            start = std::clock();
            layer.after(measured, [&] { platform.quit(); });
        });
        platform.run();
        state.counters["percentOfCore"] =
            100 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / measured.count();
    }
}
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palace
