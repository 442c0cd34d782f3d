// bare-window WIDTH HEIGHT SECONDS: opens a window as the game does, with the same renderer, and clears and presents
// it every frame, 60 a second, for that long or until it is closed. It prints the most memory that it held, in bytes,
// and the share of a core that the frames took.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <SDL.h>

namespace {

std::size_t peakResidentBytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(line.find_first_of("0123456789"))) * 1024;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare-window WIDTH HEIGHT SECONDS\n");
        return EXIT_FAILURE;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const Uint64 frames = std::strtoull(argv[3], nullptr, 10) * 60;

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::clock_t start = std::clock();
    const Uint64 started = SDL_GetTicks64();
    bool closed = false;
    for (Uint64 frame = 0; frame < frames && !closed; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) closed = closed || event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const Uint64 due = started + (frame + 1) * 1000 / 60;
        if (const Uint64 now = SDL_GetTicks64(); due > now) SDL_Delay(static_cast<Uint32>(due - now));
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double seconds = static_cast<double>(SDL_GetTicks64() - started) / 1000;
    std::printf("{\"renderer\":\"%s\",\"peakBytes\":%zu,\"percentOfCore\":%.1f}\n", info.name, peakResidentBytes(),
                100 * cpuSeconds / seconds);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
