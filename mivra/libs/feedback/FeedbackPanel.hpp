#pragma once

#include "mivra/libs/feedback/Feedback.hpp"
#include "mivra/libs/touch/Presses.hpp"
#include "platform/display/Group.hpp"

namespace platform {
class Circle;
class Rect;
class Text;
class TextInput;
} // namespace platform

namespace brondel {

/// What is seen of the feedback form: a text area, a screenshot and a row of rating buttons.
class FeedbackPanel final : public platform::Group {
public:
    /// Ratings count from 1, at the left.
    FeedbackPanel(platform::Display& display, platform::Engine& engine, const FeedbackOptions& options,
                  std::function<void(int rating)> onRating);

    void open(const platform::Path& screenshot);
    void close();
    const std::string& text() const;

private:
    void onDestroy() override;
    Bounds addTextArea(Size panel);
    Bounds addButtons(Size panel, int count);
    void userInput();
    void rate(Point point);

    platform::Engine& _engine;
    std::function<void(int)> _onRating;
    Owned<platform::TextInput> _input;
    Handle<platform::Text> _typed;
    Handle<platform::Rect> _screenshot;
    std::vector<Handle<platform::Circle>> _buttons;
    std::optional<Presses> _presses;
    Subscription _typing;
};

} // namespace brondel
