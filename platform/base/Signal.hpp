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
/// A listener added during a call is not part of it; one dropped during a call is not reached any more.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->isListening; });
        const auto& entry = _entries.emplace_back(std::make_shared<Entry>(std::move(listener), true));
        return Subscription({entry, &entry->isListening});
    }

    void operator()(Args... args) const {
        forEach([&](const Listener& listener) { listener(args...); });
    }

    template <class Visitor>
    void forEach(Visitor visit) const {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot)
            if (entry->isListening)
                visit(entry->listener);
    }

private:
    struct Entry {
        Listener listener;
        bool isListening;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace platform
