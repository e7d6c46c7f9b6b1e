#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Keeps a listener listening. Dropping it is safe at any moment, also from inside that listener.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> isListening) : _isListening(std::move(isListening)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(_isListening, other._isListening);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (_isListening)
            *std::exchange(_isListening, nullptr) = false;
    }
    explicit operator bool() const { return _isListening != nullptr; }

private:
    std::shared_ptr<bool> _isListening;
};

/// A list of listeners, called in the order in which they subscribed.
///
/// A listener added during a call is not part of it; one dropped during a call is not reached any more. A listener may
/// also destroy the signal that calls it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription subscribe(Listener listener) {
        // The entries of dropped listeners go only while no call walks the list.
        if (_state->callsUnderway == 0)
            std::erase_if(_state->entries, [](const auto& entry) { return !entry->isListening; });
        const auto& entry = _state->entries.emplace_back(std::make_shared<Entry>(std::move(listener), true));
        return Subscription({entry, &entry->isListening});
    }

    /// Drops every listener.
    void clear() {
        for (const auto& entry : _state->entries)
            entry->isListening = false;
        if (_state->callsUnderway == 0)
            _state->entries.clear();
    }

    void operator()(Args... args) const {
        forEach([&](const Listener& listener) { listener(args...); });
    }

    template <class Visitor>
    void forEach(Visitor visit) const {
        const std::shared_ptr<State> state = _state;
        ++state->callsUnderway;
        const struct Leaving {
            State& state;
            ~Leaving() { --state.callsUnderway; }
        } leaving{*state};

        // By index, as listeners may subscribe others; an entry stays where it is until no call is underway.
        for (std::size_t i = 0, count = state->entries.size(); i < count; ++i)
            if (const Entry& entry = *state->entries[i]; entry.isListening)
                visit(entry.listener);
    }

private:
    struct Entry {
        Listener listener;
        bool isListening;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int callsUnderway = 0;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace platform
