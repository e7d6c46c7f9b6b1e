/*
 * Files listeners under the type of their event, in channels made on first use. `deliver` and
 * `guard` catch standard exceptions and pass them to `report`, which logs them and sends an
 * `UnhandledError` back through `deliver`.
 */
#include "platform/base/EventBus.hpp"

#include "platform/base/Log.hpp"

namespace platform {

struct EventBus::Channel {
    const std::type_info& type;
    Signal<const void*> listeners = {};
};

EventBus::EventBus(Log& log) : _log(log) {}

EventBus::~EventBus() = default;

// The reference survives the growth of the list, since channels are held by pointer; a listener
// may thus bring in new types during a delivery.
EventBus::Channel& EventBus::channel(const std::type_info& type) {
    for (const auto& channel : _channels)
        if (channel->type == type)
            return *channel;
    return *_channels.emplace_back(std::make_unique<Channel>(type));
}

Subscription EventBus::subscribe(const std::type_info& type, std::function<void(const void*)> listener) {
    return channel(type).listeners.subscribe(std::move(listener));
}

void EventBus::deliver(const std::type_info& type, const void* event) {
    channel(type).listeners.forEach([&](const auto& listener) {
        try {
            listener(event);
        } catch (const std::exception& error) {
            report(error.what());
        }
    });
}

void EventBus::guard(const std::function<void()>& callback) {
    try {
        if (callback)
            callback();
    } catch (const std::exception& error) {
        report(error.what());
    }
}

void EventBus::report(std::string message) {
    _log.error("Unhandled error: {}", message);
    // A listener of `UnhandledError` that throws ends up here again. Its error is logged but not
    // dispatched, which stops the recursion.
    if (std::exchange(_isReporting, true))
        return;
    dispatch(UnhandledError{std::move(message)});
    _isReporting = false;
}

} // namespace platform
