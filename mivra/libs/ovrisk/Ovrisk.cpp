/*
 * Holds one splash at a time, stored before its build starts so that a listener called meanwhile
 * finds it in place.
 */
#include "mivra/libs/ovrisk/Ovrisk.hpp"

#include "mivra/libs/ovrisk/Splash.hpp"
#include "platform/Engine.hpp"

namespace ovrisk {

void Ovrisk::build(const platform::Value& params, Listener listener) {
    _splash = _engine.lifetimes.make<Splash>(_engine, std::move(listener));
    _splash->build(params);
}

bool Ovrisk::isActive() const {
    return _splash && _splash->isActive();
}

} // namespace ovrisk
