/*
 * Hands SDL objects back to SDL when their owning pointers let go, and makes and views 32-bit
 * surfaces.
 */
#include "platform/window/sdl.h"

#include <SDL.h>

namespace palace {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    // This also frees the renderer's textures, so their owners must let go first.
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SurfacePtr makeSurface(int width, int height) {
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32)};
}

std::span<Pixel> pixelsOf(SDL_Surface& surface) {
    // Leaves no room for row padding: the pitch must be four bytes times the width.
    return {static_cast<Pixel*>(surface.pixels),
            static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h)};
}

}  // namespace palace
