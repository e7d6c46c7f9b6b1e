#pragma once

#include "mivra/libs/reports/Outbox.hpp"

namespace platform {
struct KeyEvent;
}

namespace brondel {

class FeedbackPanel;

struct FeedbackOptions {
    std::string apiUrl = {};
    /// Gives a map of further fields for the record.
    std::function<Value()> onFeedback = {};
    std::vector<std::string> activationKeys = {"f12"};
    int buttonCount = 5;
};

/// A panel in which a player writes a few words and gives a rating, for the feedback endpoint.
class Feedback : Member {
public:
    using Callback = std::function<Value()>;

    Feedback(Foundation& foundation, platform::Engine& engine);

    /// Builds the panel, closed, and posts the records that earlier runs have left.
    void init(FeedbackOptions options = {});
    void destroy() { _keys.reset(); }
    void update();

    void setAPIUrl(std::string url) { _outbox.url = std::move(url); }
    const std::string& getAPIUrl() const { return _outbox.url; }
    void setCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getCallback() const { return _callback; }

    void open();
    /// Sends the text with a rating, counted from 1, and closes.
    void submit(int buttonIndex);
    void close();
    bool isOpen() const { return _isOpen; }
    void disable() { _isDisabled = true; }
    void enable() { _isDisabled = false; }
    bool isDisabled() const { return _isDisabled; }

private:
    void key(const platform::KeyEvent& event);

    Outbox _outbox;
    Callback _callback;
    std::vector<std::string> _activationKeys;
    Owned<FeedbackPanel> _panel;
    std::string _screenshot;
    Subscription _keys;
    bool _isOpen = false;
    bool _isDisabled = false;
};

} // namespace brondel
