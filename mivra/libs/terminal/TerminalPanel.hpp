#pragma once

#include "mivra/libs/terminal/Terminal.hpp"
#include "platform/display/Group.hpp"

namespace platform {
class Input;
class Text;
class TextInput;
} // namespace platform

namespace brondel {

/// What is seen of the terminal: the line being typed, under the history. It hangs from its top edge.
class TerminalPanel final : public platform::Group {
public:
    TerminalPanel(platform::Display& display, platform::Engine& engine, const TerminalOptions& options,
                  std::function<void(const std::string& line)> onSubmit);

    void showHistory(const std::deque<std::string>& lines);
    void setFocused(bool isFocused);
    /// Where the panel is just out of sight.
    float hiddenY() const { return -_height; }

private:
    void onDestroy() override;
    void userInput(bool isSubmitted);
    platform::Text& addLine(float bottom, float textSize);

    platform::Input& _keyboard;
    std::function<void(const std::string&)> _onSubmit;
    std::string _toggleKey;
    float _height;
    Owned<platform::TextInput> _input;
    Handle<platform::Text> _output;
    Handle<platform::Text> _history;
    Subscription _typing;
};

} // namespace brondel
