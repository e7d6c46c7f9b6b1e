/*
 * Switches between the looks held by a `StatesVisual` and remembers the name last asked for, even
 * when no look has that name.
 */
#include "mivra/props/States.hpp"

#include "mivra/props/visuals/StatesVisual.hpp"

namespace mivra::props {

void States::setState(std::string_view name) {
    _state = name;
    static_cast<StatesVisual&>(visual()).show(name);
}

const States::Objects& States::getStates() const {
    return static_cast<StatesVisual&>(visual()).objects();
}

} // namespace mivra::props
