/*
 * Drains SDL's queue once per poll and reports each event to the input, the display or the event
 * bus in the engine's own terms. Pointer positions are first turned into pixels and then into
 * content coordinates. Controllers are opened when SDL announces them, and their buttons pass
 * through one filter that remembers what is held, so that presses and releases stay paired even
 * when a controller is unplugged.
 */
#include "platform/system/EventPump.hpp"

#include "platform/Engine.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/Input.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/system/Window.hpp"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

/// Scanning for controllers is slow, so it waits until there is a picture on the screen.
constexpr long pollsBeforeControllers = 3;

// Both enter keys share one name, so listeners cannot tell them apart.
constexpr std::pair<SDL_Keycode, std::string_view> renamedKeys[] = {
    {SDLK_RETURN, "enter"},         {SDLK_KP_ENTER, "enter"},   {SDLK_BACKSPACE, "deleteBack"},
    {SDLK_DELETE, "deleteForward"}, {SDLK_AC_BACK, "back"},     {SDLK_LCTRL, "leftControl"},
    {SDLK_RCTRL, "rightControl"},   {SDLK_LGUI, "leftCommand"}, {SDLK_RGUI, "rightCommand"}};

/// In the order of `SDL_GameControllerButton`.
constexpr const char* controllerButtons[] = {"buttonA",
                                             "buttonB",
                                             "buttonX",
                                             "buttonY",
                                             "buttonSelect",
                                             "buttonMode",
                                             "buttonStart",
                                             "leftJoystickButton",
                                             "rightJoystickButton",
                                             "leftShoulderButton1",
                                             "rightShoulderButton1",
                                             "up",
                                             "down",
                                             "left",
                                             "right"};

// Keys outside the table take SDL's name without spaces and with a small first letter: "Left
// Shift" becomes "leftShift" and "A" becomes "a". A key that SDL cannot name gives an empty
// string.
std::string keyName(SDL_Keycode key) {
    for (const auto& [code, name] : renamedKeys)
        if (code == key)
            return std::string(name);

    std::string name = SDL_GetKeyName(key);
    std::erase(name, ' ');
    if (!name.empty())
        name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// Gives a copy of the device, or nothing if the input does not list that id.
std::optional<InputDevice> findDevice(const Input& input, SDL_JoystickID id) {
    const auto found = std::ranges::find(input.devices(), id, &InputDevice::id);
    return found == input.devices().end() ? std::nullopt : std::optional(*found);
}

bool isTouchDevice(const SystemInfo& system) {
    return system.platform == "ios" || system.platform == "android" || system.platform == "nx64";
}

} // namespace

void EventPump::poll(Engine& engine) {
    if (_polls == 0) {
        // The system says nothing of a mouse that has not moved yet.
        SDL_Point mouse{}, corner{};
        SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
        SDL_GetWindowPosition(_window, &corner.x, &corner.y);
        // The global position counts from the desktop's corner, while `reportMouse` expects it
        // from the window's, as in motion events.
        reportMouse(engine, mouse.x - corner.x, mouse.y - corner.y);
    }
    // The count equals this value just once, on the third poll. SDL then announces controllers
    // that are already plugged in through the same events as later ones, so they need no separate
    // search.
    if (++_polls == pollsBeforeControllers)
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(engine, event);
}

void EventPump::handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // Also SIGINT and SIGTERM.
        return engine.requestExit();
    case SDL_WINDOWEVENT:
        return handleWindow(engine, event.window);
    case SDL_MOUSEMOTION:
        return reportMouse(engine, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL numbers left, middle and right 1 to 3; the extra buttons above them are dropped.
        if (const int button = event.button.button; button <= SDL_BUTTON_RIGHT) {
            using enum Input::MouseButton;
            engine.input.report(Input::MouseClick{button == SDL_BUTTON_LEFT    ? Primary
                                                  : button == SDL_BUTTON_RIGHT ? Secondary
                                                                               : Middle,
                                                  event.button.state == SDL_PRESSED});
        }
        return;
    case SDL_MOUSEWHEEL:
        return engine.input.report(Input::MouseWheel{{float(event.wheel.x), float(event.wheel.y)}});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(engine, event.key);
    case SDL_TEXTINPUT:
        return engine.input.report(Input::Typing{event.text.text});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(engine, event.tfinger);
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a position in SDL's device list, but in the other controller events it
        // is the lasting instance id. The two must not be mixed.
        return connect(engine, event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return disconnect(engine, event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL may know more buttons than the table names; those are ignored rather than read past
        // its end.
        if (event.cbutton.button < std::size(controllerButtons))
            reportButton(engine, event.cbutton.which, controllerButtons[event.cbutton.button],
                         event.cbutton.state == SDL_PRESSED);
        return;
    case SDL_CONTROLLERAXISMOTION:
        return handleAxis(engine, event.caxis);
    }
}

void EventPump::handleWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        return engine.display.expose();
    case SDL_WINDOWEVENT_MINIMIZED:
        return engine.events.dispatch(SystemEvent::Suspend);
    case SDL_WINDOWEVENT_RESTORED:
        return engine.events.dispatch(SystemEvent::Resume);
    }
}

void EventPump::handleKey(Engine& engine, const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    const bool isTyping = engine.input.keyboardFocus() != nullptr;
    // While a text field has the focus, Ctrl+V or Command+V arrives as typed text instead of a key
    // press. This comes before the repeat check, so holding the keys pastes again.
    if (isTyping && isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)))
        engine.input.report(Input::Typing{engine.window.clipboardText()});
    else if (!event.repeat || (isTyping && event.keysym.sym == SDLK_BACKSPACE))
        engine.input.report(KeyEvent{keyName(event.keysym.sym), isDown ? KeyPhase::Down : KeyPhase::Up});
}

void EventPump::handleFinger(Engine& engine, const SDL_TouchFingerEvent& event) {
    // Elsewhere fingers are ignored, whatever the hardware sends; the platform name decides.
    if (!isTouchDevice(engine.system))
        return;
    const PixelSize pixels = engine.display.pixelSize();
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives finger positions as shares of the window from 0 to 1, so unlike the mouse they
    // need no density: 0.5 on a width of 1080 is pixel 540.
    const Point pixel{event.x * float(pixels.width), event.y * float(pixels.height)};
    engine.input.report(Input::Finger{int(event.fingerId), phase, engine.display.pixelToContent(pixel)});
}

void EventPump::handleAxis(Engine& engine, const SDL_ControllerAxisEvent& event) {
    // The range is lopsided: -32768 / 32767 lies just below -1 and is clamped, while the top is
    // exactly 1.
    const float value = std::max(float(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // Triggers act as buttons, down beyond half way. They send an event for each small movement,
    // and `reportButton` lets through only the changes.
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        reportButton(engine, event.which, "leftShoulderButton2", value > 0.5f);
    else if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        reportButton(engine, event.which, "rightShoulderButton2", value > 0.5f);
    else
        engine.input.report(AxisEvent{event.axis + 1, value, findDevice(engine.input, event.which)});
}

void EventPump::connect(Engine& engine, int index) {
    // SDL takes strengths up to 0xFFFF and times in milliseconds: about five eighths of full power
    // for a quarter of a second.
    constexpr Uint16 rumbleStrength = 0xA000;
    constexpr Uint32 rumbleTime = 250;

    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // A controller may be announced again while it is open; the check keeps it from being opened
    // and connected twice. One that fails to open is skipped and leaves no entry.
    SDL_GameController* handle = _controllers.contains(id) ? nullptr : SDL_GameControllerOpen(index);
    if (!handle)
        return;
    _controllers[id].handle = handle;

    std::function<void()> vibrate;
    // The callback holds the bare handle, so it must not be called once `disconnect` has closed
    // it.
    if (SDL_GameControllerHasRumble(handle))
        vibrate = [handle] { SDL_GameControllerRumble(handle, rumbleStrength, rumbleStrength, rumbleTime); };
    const char* name = SDL_GameControllerName(handle);
    engine.input.connect(id, name ? name : "Controller", std::move(vibrate));
}

void EventPump::disconnect(Engine& engine, SDL_JoystickID id) {
    const auto found = _controllers.find(id);
    if (found == _controllers.end())
        return;
    // Loops over a copy, because `reportButton` erases each name from the original set. The
    // releases go out before the input forgets the device, so that they can still carry it.
    for (const std::string& name : std::set(found->second.heldButtons))
        reportButton(engine, id, name, false);
    engine.input.disconnect(id);
    // Closed only after the input has been told, and erased last because `found` supplies the
    // handle.
    SDL_GameControllerClose(found->second.handle);
    _controllers.erase(found);
}

void EventPump::reportButton(Engine& engine, SDL_JoystickID id, const std::string& name, bool isDown) {
    const auto found = _controllers.find(id);
    if (found == _controllers.end())
        return;
    std::set<std::string>& held = found->second.heldButtons;
    // A press counts only if the name was not yet held and a release only if it was, so repeated
    // states send nothing.
    if (isDown ? held.insert(name).second : held.erase(name) > 0)
        engine.input.report(KeyEvent{name, isDown ? KeyPhase::Down : KeyPhase::Up, findDevice(engine.input, id)});
}

void EventPump::reportMouse(Engine& engine, int x, int y) {
    int width = 1;
    SDL_GetWindowSize(_window, &width, nullptr);
    // The window may be measured in coarser units than pixels. With 800 units across 1600 pixels
    // the density is 2, and (100, 50) becomes pixel (200, 100). The lower bound of 1 avoids
    // dividing by zero.
    const float density = float(engine.display.pixelSize().width) / float(std::max(width, 1));
    engine.input.report(Input::MouseMove{engine.display.pixelToContent(Point{float(x), float(y)} * density)});
}

} // namespace platform
