#include <SDL.h>
#include <benchmark/benchmark.h>

#include "base/install_paths.h"
#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/window/renderer.h"

namespace palace {
namespace {

/// The hub's background, the largest picture that a scene change brings.
constexpr const char* largePicture = "image/mainScene/backGround/bg.jpg";

/// The first frame that shows the picture: decoding, averaging it down and handing it to the renderer, in real time.
/// At the size of a desktop window (range 552), at the pack's own pixels (960) and in a larger window (1440), which
/// stretches them; on SDL's choice of renderer (0) and on its software renderer (1), which the window takes where
/// OpenGL draws on the processor. The aim: at most one frame, 33 ms, at every size.
void firstFrameOfLargePicture(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Platform platform{{.packDir = defaultPackDir(), .windowed = true, .realClock = true}};
    const int width = static_cast<int>(state.range(0));
    const WindowPtr window{SDL_CreateWindow("bench", 0, 0, width, width * 5 / 3, 0)};
    const RendererPtr output{SDL_CreateRenderer(window.get(), -1, state.range(1) ? SDL_RENDERER_SOFTWARE : 0)};
    platform.stage().overlay().add<Image>(largePicture)->setPosition(screenCenter);
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Renderer renderer{*output, platform.stage()};
        renderer.render();
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel{};
        SDL_RenderReadPixels(output.get(), &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
        bytes = renderer.textureBytes();
    }
    state.counters["textureMiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(firstFrameOfLargePicture)
    ->ArgsProduct({{552, 960, 1440}, {0, 1}})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace palace
