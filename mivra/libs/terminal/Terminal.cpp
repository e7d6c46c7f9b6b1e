/*
 * Runs lines as commands and keeps a short history, which a sliding panel displays. A line from
 * the panel or another caller goes to submit(), which records it, cuts it into words and calls the
 * callback registered under the first. The panel exists only between show() and the end of hide(),
 * while the history outlives it, so output printed while it is closed appears at the next opening.
 * A slide under way holds off further calls to show() and hide() unless they are immediate.
 */
#include "mivra/libs/terminal/Terminal.hpp"

#include "mivra/libs/terminal/CommandLine.hpp"
#include "mivra/libs/terminal/TerminalPanel.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/InputEvents.hpp"
#include "platform/time/Scheduler.hpp"

namespace brondel {
namespace {

platform::TweenParams slide(float y, std::function<void()> onComplete) {
    return {.time = 250, .transition = platform::easing::outQuad, .y = y, .onComplete = std::move(onComplete)};
}

/// The words after the command's name, as far as the first "nil".
Value argumentsOf(const std::vector<std::string>& words) {
    Value::List arguments;
    // The list must hold at least the command's name, since the walk starts one past it. The words
    // "hide true nil 5" give a list with just the boolean true, and "print 14" gives the text
    // "14".
    for (auto word = words.begin() + 1; word != words.end() && *word != "nil"; ++word)
        arguments.push_back(*word == "true" || *word == "false" ? Value(*word == "true") : Value(*word));
    return arguments;
}

} // namespace

void Terminal::init(TerminalOptions options) {
    _options = std::move(options);
    // Registering a name again replaces its command, so a game that wants its own "help" must
    // register it after init().
    registerBuiltInCommands();
    _keys = engine.events.on(this, &Terminal::key);
}

void Terminal::destroy() {
    // Hiding at once leaves no slide behind that could later call back into this object.
    hide(true);
    _keys.reset();
}

void Terminal::update(float) {
    // This is repeated in each update so that objects added to the display later do not cover the
    // panel.
    if (_panel)
        _panel->toFront();
}

void Terminal::registerCommand(std::string_view name, Callback callback, std::string description) {
    _commands[std::string(name)] = {std::move(callback), std::move(description)};
}

void Terminal::submit(std::string_view line) {
    // The line is recorded before it runs, so it stands above the output of its own command.
    addToHistory(std::string(line));
    const CommandLine parsed(line);
    // A missing quote does not stop the command: `print one "two` logs `"two` and still prints
    // "one".
    if (parsed.unclosed)
        engine.log.info("Missing matching quote for {}", *parsed.unclosed);
    if (const Command* command = parsed.words.empty() ? nullptr : getCommand(parsed.words.front())) {
        // The callback is copied because a command may register its own name again, which would
        // destroy the function while it runs.
        const Callback callback = command->callback;
        callback(argumentsOf(parsed.words));
    }
}

void Terminal::show(bool immediately) {
    if (_isDisabled || (_slide && !immediately))
        return;
    // An immediate call may cut into a slide under way, which has to stop before the panel it
    // moves is replaced.
    _slide.reset();
    _panel = engine.display.add<TerminalPanel>(engine, _options, [this](const std::string& line) { submit(line); });
    _panel->showHistory(_history);
    _panel->setFocused(true);

    // An opening panel counts as visible only when its slide has ended.
    _isVisible = immediately;
    if (!immediately) {
        _panel->y = _panel->hiddenY();
        _slide = engine.scheduler.to(*_panel, slide(0, [this] { _isVisible = true; }));
    }
}

void Terminal::hide(bool immediately) {
    if (!_panel || (_slide && !immediately))
        return;
    _slide.reset();
    // The focus goes before the slide starts, so keys typed while the panel leaves no longer reach
    // it.
    _panel->setFocused(false);

    // A closing panel counts as visible until it has gone, and it must live through the slide that
    // moves it.
    const auto remove = [this] {
        _isVisible = false;
        _panel.reset();
    };
    if (immediately)
        remove();
    else
        _slide = engine.scheduler.to(*_panel, slide(_panel->hiddenY(), remove));
}

void Terminal::toggle(bool immediately) {
    // Halfway through opening, _isVisible is still false, so an immediate toggle finishes the
    // opening. Halfway through closing it is still true, so the same call finishes the closing.
    _isVisible ? hide(immediately) : show(immediately);
}

void Terminal::disable() {
    _isDisabled = true;
    hide(true);
}

void Terminal::clear() {
    _history.clear();
    if (_panel)
        _panel->showHistory(_history);
}

void Terminal::registerBuiltInCommands() {
    const auto run = [this](const Value& arguments) { print("Running command: " + arguments.at(0).text()); };
    // Without an argument the panel slides away, and "close true" removes it at once.
    const auto close = [this](const Value& arguments) { hide(arguments.at(0).boolean()); };

    registerCommand("run", run, "Runs a batch file. Usage: 'run batchFileName' arg1 arg2 ");
    registerCommand(
        "clear", [this](const Value&) { clear(); }, "Clears the terminal history.");
    registerCommand("close", close, "Closes the terminal.");
    registerCommand("hide", close, "Closes the terminal.");
    registerCommand(
        "print", [this](const Value& arguments) { printAll(arguments.list()); },
        R"(Prints to the terminal. Usage: 'print "Hello, world!" "something else" 14')");
    registerCommand("help", [this](const Value& arguments) { help(arguments.at(0)); });
}

void Terminal::help(const Value& command) {
    if (command.isAbsent()) {
        std::string names;
        for (const auto& entry : _commands)
            names += (names.empty() ? "" : ", ") + entry.first;
        print("Valid commands: " + names);
        return;
    }

    const std::string name = command.toString();
    if (const Command* found = getCommand(name))
        print(found->description.empty() ? "No description for ' " + name + "' found." : found->description);
    else
        print("'" + name + "' command not found, to see a list of valid commands simply enter 'help'.");
}

void Terminal::printAll(const Value::List& parts) {
    std::string line;
    for (const Value& part : parts) {
        // Comparing addresses finds the first part even if a later one has an equal value. An
        // empty list never enters the loop, so front() is not called on it.
        if (&part != &parts.front())
            line += " \t ";
        line += part.isAbsent() ? "nil" : part.toString();
    }
    addToHistory(std::move(line));
}

void Terminal::addToHistory(std::string line) {
    _history.push_back(std::move(line));
    // Lines come in singly, so dropping one is enough. With a size of 5 the sixth line pushes out
    // the first, and with 0 each line goes as soon as it is added.
    if (_history.size() > _options.historySize)
        _history.pop_front();
    if (_panel)
        _panel->showHistory(_history);
}

void Terminal::key(const platform::KeyEvent& event) {
    // Acting on the release means that holding the key down does not toggle again and again.
    if (event.phase == platform::KeyPhase::Up && event.keyName == _options.toggleKey)
        toggle();
}

} // namespace brondel
