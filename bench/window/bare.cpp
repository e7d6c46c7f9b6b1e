// The yardstick: a window with a cleared context and nothing else, woken sixty times a second.

#include <SDL.h>

int main() {
    constexpr unsigned colourBuffer = 0x4000;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_GL_CreateContext(window);
    reinterpret_cast<void (*)(unsigned)>(SDL_GL_GetProcAddress("glClear"))(colourBuffer);
    SDL_GL_SwapWindow(window);
    while (!SDL_QuitRequested())
        SDL_Delay(16);
}
