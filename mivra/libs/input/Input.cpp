#include "mivra/libs/input/Input.hpp"

#include "mivra/libs/maths/Maths.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>
#include <charconv>
#include <set>

namespace brondel {
namespace {

using platform::KeyPhase;

constexpr std::array wheelButtons{Input::MouseScroll::Left, Input::MouseScroll::Right, Input::MouseScroll::Up,
                                  Input::MouseScroll::Down};

/// More would go on scrolling noticeably after the wheel has stopped.
constexpr std::size_t maxWaitingWheelSteps = 3;

ButtonState nextState(std::optional<ButtonState> state, KeyPhase phase) {
    if (phase == KeyPhase::Down)
        return !state || state == ButtonState::Released ? ButtonState::JustPressed : ButtonState::Pressed;
    const bool isUpAlready = state == ButtonState::Released || state == ButtonState::JustReleased;
    return isUpAlready ? ButtonState::Released : ButtonState::JustReleased;
}

template <class T>
std::optional<T> copyOf(const T* found) {
    return found ? std::optional(*found) : std::nullopt;
}

void follow(Point& stick, ControlMapping::Axes axes, const platform::AxisEvent& event) {
    if (event.axis == axes.x)
        stick.x = event.normalisedValue;
    if (event.axis == axes.y)
        stick.y = event.normalisedValue;
}

} // namespace

ControlMapping ControlMapping::from(const Value& config) {
    ControlMapping mapping;
    for (const auto& [button, name] : config.map())
        if (name.isText())
            mapping.buttons[button] = name.text();
    const auto axesOf = [](const Value& stick) { return Axes{stick["x"].integer(), stick["y"].integer()}; };
    if (const Value& axis = config["axis"]; axis.isMap())
        mapping.axis = {axesOf(axis["left"]), axesOf(axis["right"])};
    return mapping;
}

void Input::init() {
    for (Player& player : _players) {
        player = {};
        for (const std::string_view button : {MouseButton::Primary, MouseButton::Secondary, MouseButton::Middle}) {
            player.phases.emplace(button, KeyPhase::Up);
            player.states.emplace(button, ButtonState::Released);
        }
    }
    _subscriptions.clear();
    _subscriptions.push_back(engine.events.on(this, &Input::mouse));
    _subscriptions.push_back(engine.events.on(this, &Input::key));
    _subscriptions.push_back(engine.events.on(this, &Input::axis));
}

void Input::update(float) {
    startWheelStep();
    for (int player = 1; player <= maxPlayers; ++player)
        for (const auto& [button, phase] : playerAt(player).phases) {
            // Most buttons stay as they are, and need not be looked up twice to find that.
            const std::optional<ButtonState> state = getButtonState(button, player);
            if (const ButtonState next = nextState(state, phase); next != state)
                setButtonState(button, next, player);
        }

    for (const std::string_view button : wheelButtons)
        if (getButtonState(button) == ButtonState::Pressed)
            setButtonPhase(button, KeyPhase::Up);
}

void Input::registerAction(std::string_view action, std::vector<std::string> buttons, int player) {
    Player* found = findPlayer(player);
    if (found && buttons.empty())
        found->actions.erase(std::string(action));
    else if (found)
        found->actions[std::string(action)] = std::move(buttons);
}

std::vector<std::string> Input::getAction(std::string_view action, int player) const {
    const auto* buttons = lookUp(playerAt(player).actions, action);
    return buttons ? *buttons : std::vector{std::string(action)};
}

std::vector<std::string> Input::getActionsFromButton(std::string_view button, int player) const {
    std::vector<std::string> actions;
    for (const auto& [action, buttons] : playerAt(player).actions)
        actions.insert(actions.end(), static_cast<std::size_t>(std::ranges::count(buttons, button)), action);
    if (actions.empty())
        actions.emplace_back(button);
    return actions;
}

void Input::setButtonPhase(std::string_view button, ButtonPhase phase, int player) {
    if (Player* found = findPlayer(player))
        found->phases[std::string(button)] = phase;
}

std::optional<Input::ButtonPhase> Input::getButtonPhase(std::string_view button, int player) const {
    return copyOf(lookUp(playerAt(player).phases, button));
}

bool Input::isButtonInPhase(std::string_view button, ButtonPhase phase, int player) const {
    return getButtonPhase(button, player) == phase;
}

void Input::setButtonState(std::string_view button, ButtonState state, int player) {
    Player* found = findPlayer(player);
    if (!found || button.empty() || getButtonState(button, player) == state)
        return;
    const std::string mapped(getMappedName(button));
    for (std::string& action : getActionsFromButton(mapped, player))
        engine.events.dispatch(ButtonEvent{std::move(action), mapped, state, player});
    found->states[mapped] = state;
}

std::optional<ButtonState> Input::getButtonState(std::string_view button, int player) const {
    return copyOf(lookUp(playerAt(player).states, getMappedName(button)));
}

bool Input::isButtonInState(std::string_view name, ButtonState state, int player) const {
    if (name.empty())
        return isAnyButtonInState(state, player).has_value();
    const Player& found = playerAt(player);
    const auto isInState = [&](std::string_view button) { return copyOf(lookUp(found.states, button)) == state; };
    const auto* buttons = lookUp(found.actions, name);
    return buttons ? std::ranges::any_of(*buttons, isInState) : isInState(name);
}

ButtonStates Input::getButtonStates(std::string_view name, int player) const {
    ButtonStates states;
    const Player& found = playerAt(player);
    const auto addStateOf = [&](std::string_view button) {
        if (const ButtonState* state = lookUp(found.states, button))
            states.add(*state);
    };
    if (name.empty()) {
        for (const auto& [button, state] : found.states)
            states.add(state);
    } else if (const auto* buttons = lookUp(found.actions, name)) {
        std::ranges::for_each(*buttons, addStateOf);
    } else {
        addStateOf(name);
    }
    return states;
}

std::optional<ButtonState> Input::getFirstButtonState(std::string_view action, int player) const {
    const auto* buttons = lookUp(playerAt(player).actions, action);
    return getButtonState(buttons && !buttons->empty() ? std::string_view(buttons->front()) : action, player);
}

std::optional<std::string> Input::isAnyButtonInState(ButtonState state, int player) const {
    for (const auto& [button, current] : playerAt(player).states)
        if (current == state)
            return button;
    return std::nullopt;
}

bool Input::isButtonPressed(std::string_view name, int player) const {
    return isButtonInState(name, ButtonState::Pressed, player);
}

bool Input::isButtonReleased(std::string_view name, int player) const {
    return isButtonInState(name, ButtonState::Released, player);
}

bool Input::wasButtonJustPressed(std::string_view name, int player) const {
    return isButtonInState(name, ButtonState::JustPressed, player);
}

bool Input::wasButtonJustReleased(std::string_view name, int player) const {
    return isButtonInState(name, ButtonState::JustReleased, player);
}

float Input::getMouseX() const {
    return _mousePosition.value_or(engine.display.contentCentre()).x;
}

float Input::getMouseY() const {
    return _mousePosition.value_or(engine.display.contentCentre()).y;
}

Point Input::getStickValues(ThumbStick stick, int player) const {
    const ThumbSticks& sticks = playerAt(player).sticks;
    return stick == ThumbStick::Left ? sticks.left : sticks.right;
}

float Input::getStickDistance(ThumbStick stick, int player) const {
    return Maths::vectorMagnitude(getStickValues(stick, player));
}

std::optional<float> Input::getStickAngle(ThumbStick stick, float offset, int player) const {
    const Point values = getStickValues(stick, player);
    if (values == Point{})
        return std::nullopt;
    const float bearing = Maths::angleBetweenVectors({}, values);
    return (bearing == 0 ? 360 : bearing) + offset;
}

void Input::mapControls(ControlMapping mapping, int player) {
    if (Player* found = findPlayer(player))
        found->mapping = std::move(mapping);
}

std::string_view Input::getMappedName(std::string_view name, int player) const {
    const std::string* mapped = lookUp(playerAt(player).mapping.buttons, name);
    return mapped ? std::string_view(*mapped) : name;
}

std::optional<int> Input::getPlayerNumberFromDevice(const std::optional<platform::InputDevice>& device) {
    if (!device)
        return 1;
    if (device->playerNumber)
        return device->playerNumber;
    std::string digits = device->descriptor;
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    int number = 0;
    const bool isRead = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    return isRead ? std::optional(number) : std::nullopt;
}

const platform::InputDevice* Input::getDeviceFromPlayerNumber(int player) const {
    for (const platform::InputDevice& device : engine.input.devices())
        if (getPlayerNumberFromDevice(device) == player)
            return &device;
    return nullptr;
}

std::optional<std::string> Input::getControllerTypeFromPlayerNumber(int player) const {
    const platform::InputDevice* device = getDeviceFromPlayerNumber(player);
    return device ? std::optional(device->displayName) : std::nullopt;
}

void Input::vibrateDevice(int player) const {
    if (const platform::InputDevice* device = getDeviceFromPlayerNumber(player); device && device->canVibrate)
        engine.input.vibrate(*device);
}

int Input::getPlayerCount() const {
    std::set<int> players;
    for (const platform::InputDevice& device : engine.input.devices())
        if (const std::optional<int> player = getPlayerNumberFromDevice(device))
            players.insert(*player);
    return static_cast<int>(players.size());
}

Input::Player* Input::findPlayer(int number) {
    return number >= 1 && number <= maxPlayers ? &_players[static_cast<std::size_t>(number - 1)] : nullptr;
}

const Input::Player& Input::playerAt(int number) const {
    return number >= 1 && number <= maxPlayers ? _players[static_cast<std::size_t>(number - 1)] : _nobody;
}

void Input::mouse(const platform::MouseEvent& event) {
    const auto phaseOf = [](bool isDown) { return isDown ? KeyPhase::Down : KeyPhase::Up; };
    _mousePosition = event.position;
    setButtonPhase(MouseButton::Primary, phaseOf(event.isPrimaryButtonDown));
    setButtonPhase(MouseButton::Secondary, phaseOf(event.isSecondaryButtonDown));
    setButtonPhase(MouseButton::Middle, phaseOf(event.isMiddleButtonDown));

    const Point previous = std::exchange(_mouseScroll, event.scroll);
    if (_mouseScroll.x != previous.x && _mouseScroll.x != 0)
        turnWheel(_mouseScroll.x > 0 ? MouseScroll::Right : MouseScroll::Left);
    if (_mouseScroll.y != previous.y && _mouseScroll.y != 0)
        turnWheel(_mouseScroll.y > 0 ? MouseScroll::Up : MouseScroll::Down);
}

/// A step takes four frames, and one that began before the last had ended would never read as just pressed.
/// So steps wait their turn.
void Input::turnWheel(std::string_view button) {
    if (_wheelSteps.size() == maxWaitingWheelSteps)
        _wheelSteps.erase(_wheelSteps.begin());
    _wheelSteps.push_back(button);
}

void Input::startWheelStep() {
    for (auto step = _wheelSteps.begin(); step != _wheelSteps.end();) {
        const bool isAtRest = getButtonState(*step).value_or(ButtonState::Released) == ButtonState::Released &&
                              !isButtonInPhase(*step, KeyPhase::Down);
        if (isAtRest)
            setButtonPhase(*step, KeyPhase::Down);
        step = isAtRest ? _wheelSteps.erase(step) : step + 1;
    }
}

void Input::key(const platform::KeyEvent& event) {
    setButtonPhase(event.keyName, event.phase, getPlayerNumberFromDevice(event.device).value_or(1));
    if (_catchesBackButton && event.keyName == "back")
        event.isHandled = true;
}

void Input::axis(const platform::AxisEvent& event) {
    const int number = getPlayerNumberFromDevice(event.device).value_or(1);
    Player* player = findPlayer(number);
    if (!player)
        return;

    ThumbSticks& sticks = player->sticks;
    if (const auto& axes = player->mapping.axis) {
        follow(sticks.left, axes->left, event);
        follow(sticks.right, axes->right, event);
    } else {
        follow(sticks.left, {1, 2}, event);
        follow(sticks.left, {3, 4}, event);
        sticks.right = sticks.left;
    }
    engine.events.dispatch(ThumbstickEvent{sticks, number});
}

} // namespace brondel
