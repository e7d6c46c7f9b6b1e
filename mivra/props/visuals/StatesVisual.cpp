/*
 * Keeps one child object per named state and shows the one whose name is asked for. addState puts
 * the object into the group, and show then walks all states, so one call both reveals the new
 * state and hides the old one. The colour mode is applied when a state is added and again when the
 * mode changes.
 */
#include "mivra/props/visuals/StatesVisual.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

StatesVisual::StatesVisual(platform::Display& display, const Context& context)
    : Group(display), Context(context), _events(engine.events.on(this, &StatesVisual::onEvent)) {}

void StatesVisual::addState(const std::string& name, platform::DisplayObject& object, const std::string& picture) {
    insert(object);
    _objects[name] = object;
    if (!picture.empty())
        _pictures[name] = picture;
    filter(object);
}

void StatesVisual::show(std::string_view name) {
    // With the states "open" and "shut", show("open") makes the first visible and hides the
    // second. A name that matches no state hides them all.
    for (const auto& [state, object] : _objects) {
        if (!object)
            continue;
        object->isVisible = state == name;
        if (const auto picture = _pictures.find(state); picture != _pictures.end())
            object->asShape()->setFill(object->isVisible ? platform::Path(picture->second) : platform::Paint());
    }
}

/// A snapshot filters the whole stage at once.
void StatesVisual::filter(platform::DisplayObject& object) {
    if (!Brondel.Settings.get("graphicsUseSnapshots"))
        mivra.applyModeFilter(object, true);
}

void StatesVisual::onEvent(const Event& event) {
    if (event.type == Event::Type::RefreshModeFilter)
        for (platform::DisplayObject* object : children())
            filter(*object);
}

void StatesVisual::onDestroy() {
    _events.reset();
    Group::onDestroy();
}

} // namespace mivra
