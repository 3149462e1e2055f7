/// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quorvane::sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owner = std::unique_ptr<T, Deleter<Free>>;

using Window = Owner<SDL_Window, SDL_DestroyWindow>;
using Renderer = Owner<SDL_Renderer, SDL_DestroyRenderer>;
using Surface = Owner<SDL_Surface, SDL_FreeSurface>;
using Texture = Owner<SDL_Texture, SDL_DestroyTexture>;

/// Passes on what an SDL function made, or throws with SDL's reason.
template <class T>
T* Check(T* made, const std::string& attempt) {
    if (made == nullptr) throw std::runtime_error(attempt + ": " + SDL_GetError());
    return made;
}

}  // namespace quorvane::sdl
