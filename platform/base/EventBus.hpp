#pragma once

#include "platform/base/Signal.hpp"

#include <string>
#include <typeinfo>

namespace platform {

class Log;

/// Something threw. The game carries on after this has been heard.
struct UnhandledError {
    std::string message;
};

/// Delivers events, which are plain structs, to whoever listens for their type.
///
/// Dispatch is synchronous, and it is the boundary at which exceptions stop: a listener that throws is
/// reported as an `UnhandledError`, and the remaining listeners still run.
class EventBus {
public:
    explicit EventBus(Log& log);
    ~EventBus();

    template <class Event, class Listener>
    Subscription on(Listener listener) {
        return subscribe(typeid(Event), [listener = std::move(listener)](const void* event) mutable {
            listener(*static_cast<const Event*>(event));
        });
    }

    /// `events.on(this, &Hud::onEvent)`
    template <class Owner, class Base, class Event>
    Subscription on(Owner* owner, void (Base::*handler)(const Event&)) {
        return on<Event>([owner, handler](const Event& event) { (owner->*handler)(event); });
    }

    template <class Event>
    void dispatch(const Event& event) {
        deliver(typeid(Event), &event);
    }

    /// Runs a callback behind the same boundary as a listener. An empty one is skipped.
    void guard(const std::function<void()>& callback);

private:
    struct Channel;

    Channel& channel(const std::type_info& type);
    Subscription subscribe(const std::type_info& type, std::function<void(const void*)> listener);
    void deliver(const std::type_info& type, const void* event);
    void report(std::string message);

    Log& _log;
    std::vector<std::unique_ptr<Channel>> _channels;
    bool _isReporting = false;
};

} // namespace platform
