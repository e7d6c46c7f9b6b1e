// Preloaded into a program, prints the time at which it first shows a frame.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static bool hasShown = false;
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    if (hasShown)
        return;
    hasShown = true;
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
}
