#pragma once

#include "mivra/libs/Member.hpp"

#include <deque>

namespace platform {
class Task;
struct KeyEvent;
} // namespace platform

namespace brondel {

class TerminalPanel;

struct TerminalOptions {
    std::size_t historySize = 5;
    std::string toggleKey = "tab";
    float textSize = 10;
    /// The panel's share of the content height.
    float size = 0.35f;
};

/// The developer console: a panel that slides down, runs typed commands and shows the last lines printed.
class Terminal : Member {
public:
    /// Gets a list of texts and booleans, read as `arguments.at(0).text()`. Numbers stay text.
    using Callback = std::function<void(const Value& arguments)>;

    struct Command {
        Callback callback;
        std::string description;
    };

    using Member::Member;

    void init(TerminalOptions options = {});
    void destroy();
    void update(float dt = 1);

    void registerCommand(std::string_view name, Callback callback, std::string description = {});
    const Command* getCommand(std::string_view name) const { return lookUp(_commands, name); }
    bool hasCommand(std::string_view name) const { return _commands.contains(name); }
    /// Runs a line as if it had been typed.
    void submit(std::string_view line);

    /// While the panel slides, these do nothing unless they are to act immediately.
    void show(bool immediately = false);
    void hide(bool immediately = false);
    void toggle(bool immediately = false);
    bool isVisible() const { return _isVisible; }
    /// A disabled terminal never shows, but still takes commands and lines.
    void enable() { _isDisabled = false; }
    void disable();
    bool isDisabled() const { return _isDisabled; }

    /// Adds one line made of anything that a `Value` can hold.
    template <class... Parts>
    void print(const Parts&... parts) {
        printAll({Value(parts)...});
    }
    void clear();
    /// Oldest first.
    const std::deque<std::string>& history() const { return _history; }

private:
    void registerBuiltInCommands();
    void help(const Value& command);
    void printAll(const Value::List& parts);
    void addToHistory(std::string line);
    void key(const platform::KeyEvent& event);

    TerminalOptions _options;
    Named<Command> _commands;
    std::deque<std::string> _history;
    Owned<TerminalPanel> _panel;
    Owned<platform::Task> _slide;
    Subscription _keys;
    bool _isVisible = false;
    bool _isDisabled = false;
};

} // namespace brondel
