// The yardstick: a window with a cleared context and nothing else, woken sixty times a second.

#include <SDL.h>

#include <cstdlib>

/// Arguments: the window's width and height, by default 1280 and 720.
int main(int argumentCount, char** arguments) {
    const int width = argumentCount > 2 ? std::atoi(arguments[1]) : 1280;
    const int height = argumentCount > 2 ? std::atoi(arguments[2]) : 720;
    constexpr unsigned colourBuffer = 0x4000;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_GL_CreateContext(window);
    reinterpret_cast<void (*)(unsigned)>(SDL_GL_GetProcAddress("glClear"))(colourBuffer);
    SDL_GL_SwapWindow(window);
    while (!SDL_QuitRequested())
        SDL_Delay(16);
}
