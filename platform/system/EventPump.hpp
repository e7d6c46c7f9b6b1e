/*
 * Holds what must last from one poll to the next: the window, the open controllers with their held
 * buttons, and the number of polls. `poll` is the sole way in after construction, and the private
 * methods run beneath it.
 */
#pragma once

#include "platform/base/Geometry.hpp"

#include <SDL.h>

#include <map>
#include <set>
#include <string>

namespace platform {

class Engine;

/// Translates the window system's events into the engine's.
class EventPump {
public:
    // The window is borrowed and has to outlive the polling.
    explicit EventPump(SDL_Window* window) : _window(window) {}

    void poll(Engine& engine);

private:
    struct Controller {
        SDL_GameController* handle = nullptr;
        // Names reported as down and not yet as up.
        std::set<std::string> heldButtons;
    };

    void handle(Engine& engine, const SDL_Event& event);
    void handleWindow(Engine& engine, const SDL_WindowEvent& event);
    void handleKey(Engine& engine, const SDL_KeyboardEvent& event);
    void handleFinger(Engine& engine, const SDL_TouchFingerEvent& event);
    void handleAxis(Engine& engine, const SDL_ControllerAxisEvent& event);
    // Takes a place in the device list, not an instance id.
    void connect(Engine& engine, int index);
    void disconnect(Engine& engine, SDL_JoystickID id);
    void reportButton(Engine& engine, SDL_JoystickID id, const std::string& name, bool isDown);
    void reportMouse(Engine& engine, int x, int y);

    SDL_Window* _window;
    std::map<SDL_JoystickID, Controller> _controllers;
    long _polls = 0;
};

} // namespace platform
