#include <ctime>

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
                const SurfacePtr surface =
                    isText ? fonts.rasterise(fonts.layOut(object.value, {.size = 18}), 1)
                           : SurfacePtr{IMG_Load((platform.options().documentsDir / object.value).c_str())};
                texture.reset(SDL_CreateTextureFromSurface(&output, surface.get()));
                SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            }
            const Rect box = object.box.grown(isText ? Fonts::margin : 0);
            quads_.emplace_back(texture.get(),
                                SDL_FRect{static_cast<float>(box.x), static_cast<float>(box.y),
                                          static_cast<float>(box.width), static_cast<float>(box.height)});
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
/// its time passes. The aim: `overBareSdl` at most 1.05.
void busyFrame(benchmark::State& state) {
    Platform platform{};
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    const WindowPtr window{SDL_CreateWindow("bench", 0, 0, static_cast<int>(screenW), static_cast<int>(screenH), 0)};
    const RendererPtr output{SDL_CreateRenderer(window.get(), -1, 0)};
    const auto objects = buildBusyScreen(platform);
    for (const ShownObject& moving : std::span{objects}.first(transitionCount)) {
        moving.object->animate({.time = 1h, .x = 20, .alpha = -0.5, .relative = true});
    }
    BareFrame bare{*output, platform, objects};
    Renderer renderer{*output, platform.stage()};
    renderer.render();

    // Reading a pixel back makes the driver finish the frame.
    const auto finish = [&] {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel{};
        SDL_RenderReadPixels(output.get(), &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    };
    finish();
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        platform.advance(frameTime);
        ours += cpuSecondsOf([&] {
            renderer.render();
            finish();
        });
        theirs += cpuSecondsOf([&] {
            bare.draw();
            finish();
        });
    }
    state.counters["frameMs"] = {ours * 1000, benchmark::Counter::kAvgIterations};
    state.counters["overBareSdl"] = ours / theirs;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(busyFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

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
