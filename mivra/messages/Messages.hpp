#pragma once

#include "mivra/core/Manager.hpp"

#include <deque>

namespace platform {
class Group;
}

namespace mivra {

/// Captions at the top of the screen: one at a time, each for as long as it takes to read.
class Messages final : public Manager {
public:
    struct Entry {
        /// A marked text.
        std::string text;
        /// Milliseconds between the previous caption and this one; by default the sentence delay.
        std::optional<double> delay = {};
    };
    using Sequence = std::vector<Entry>;
    using Values = std::vector<std::string>;

    explicit Messages(const Context& context);
    ~Messages() override;

    void update(float) override { toFront(); }
    /// A press and release on the caption dismisses it, with the rest of its sequence.
    bool input(const PointerEvent& event) override;
    void reset() override { hide(); }

    /// Replaces what is showing, unless the text is empty. The values fill the "<>" of the first caption.
    void show(std::string_view text, const Values& values = {});
    void show(const Sequence& sequence, const Values& values = {});
    /// A message as data files give it: a text, {text, delay}, or a list of those.
    static Sequence parse(const Value& message);

    /// The caption on the screen stays for its time, and nothing follows it.
    void stop() { _queue.clear(); }
    void hide();
    bool currentlyHasMessage() const { return bool(_caption); }
    /// As the player reads it; empty when no caption is showing.
    const std::string& getCurrentText() const { return _text; }
    void toFront();

private:
    void onEvent(const Event& event);
    void showNext(const Values& values = {});
    void onCaptionExpired();
    void createCaption();
    void removeCaption();
    float wrapWidth() const;
    double readingTime(std::string_view text) const;

    std::string _font;
    float _offset = 0;
    /// What is still to come.
    std::deque<Entry> _queue;
    std::string _text;
    Owned<platform::Group> _caption;
    bool _isPressed = false;
    Subscription _events;
};

} // namespace mivra
