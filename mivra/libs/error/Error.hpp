#pragma once

#include "mivra/libs/reports/Outbox.hpp"

namespace brondel {

struct ErrorEvent {
    std::string errorMessage;
    std::string stackTrace = {};
};

struct ErrorOptions {
    std::string apiUrl = {};
    /// Gives a map of further fields for the record.
    std::function<Value(const ErrorEvent&)> onError = {};
    /// No record, no post and no log; listeners are still told.
    bool disableFileWriting = false;
};

/// Reports every error that nothing else handled: to its listeners, to the error-log endpoint, and in the
/// document "brondel.brondelError".
class Error : Member {
public:
    using Callback = std::function<Value(const ErrorEvent&)>;

    Error(Foundation& foundation, platform::Engine& engine);

    /// Starts listening, and posts the records that earlier runs have left.
    void init(ErrorOptions options = {});
    void destroy() { _errors.reset(); }

    void setAPIUrl(std::string url) { _outbox.url = std::move(url); }
    const std::string& getAPIUrl() const { return _outbox.url; }
    void setCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getCallback() const { return _callback; }
    Subscription addEventListener(std::function<void(const Value& record, const ErrorEvent&)> listener);

    /// Always true: the run goes on.
    bool unhandledError(const ErrorEvent& event);
    void log(std::string_view text);

private:
    Outbox _outbox;
    Callback _callback;
    platform::Signal<const Value&, const ErrorEvent&> _listeners;
    Subscription _errors;
    bool _isFileWritingDisabled = false;
};

} // namespace brondel
