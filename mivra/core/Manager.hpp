#pragma once

#include "mivra/Context.hpp"
#include "mivra/core/Event.hpp"

namespace mivra {

/// One of the services that the `Core` owns for the whole run.
///
/// A manager reads its configuration when it is made, and may rely on the managers after it only from `postInit` on.
/// Managers are freed in the reverse order of their making, after the last stage has gone.
class Manager : protected Context {
public:
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;
    virtual ~Manager() = default;

    virtual void postInit() {}
    /// `dt` is counted in frames.
    virtual void update(float /*dt*/) {}
    /// True consumes the event: the managers later in the chain never see it.
    virtual bool input(const PointerEvent&) { return false; }
    virtual bool tap(const TapEvent&) { return false; }
    virtual void button(const ButtonEvent&) {}
    /// A save slot ("slot1") has become current.
    virtual void onLoad(const std::string& /*slotName*/) {}
    /// The current slot starts afresh.
    virtual void reset() {}

protected:
    explicit Manager(const Context& context) : Context(context) {}

    const Context& context() const { return *this; }
    /// The content of "game/config/<name>.cfg"; absent when that is missing or damaged.
    Value readConfig(std::string_view name) const;
};

} // namespace mivra
