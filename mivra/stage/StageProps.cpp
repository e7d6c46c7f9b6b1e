/*
 * Keeps the stage's list of props and answers queries about it. Props enter through addProp and
 * insertProp and leave through removeProp; the list holds handles, which turn null when a prop is
 * gone elsewhere. Queries run through select, which skips those and returns a separate list of
 * pointers. The group actions feed such a list to act, so a prop's action may change `_props`
 * without disturbing the loop.
 */
#include "mivra/stage/Stage.hpp"

#include "mivra/props/Hotspot.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/props/Props.hpp"
#include "platform/base/Log.hpp"

#include <algorithm>
#include <stdexcept>

namespace mivra {

namespace {

// Keeps the order of `props`, on which zSort and the group actions rely.
template <class Test>
Stage::Props select(const std::vector<Handle<Prop>>& props, Test test) {
    Stage::Props selected;
    selected.reserve(props.size());
    for (const Handle<Prop>& handle : props)
        if (Prop* prop = handle.get(); prop && test(*prop))
            selected.push_back(prop);
    return selected;
}

// Accepts null, so that showing or hiding an unknown ID does nothing.
void act(Prop* prop, void (Prop::*action)()) {
    if (prop)
        (prop->*action)();
}

void act(const Stage::Props& props, void (Prop::*action)()) {
    for (Prop* prop : props)
        act(prop, action);
}

} // namespace

// For callers that cannot go on without the prop: where addProp only logs a warning and returns
// null, this throws.
Prop& Stage::createProp(Value definition) {
    if (Prop* prop = addProp(std::move(definition)))
        return *prop;
    throw std::invalid_argument("A prop of " + _path + " has no known type of visual.");
}

Prop* Stage::addProp(Value definition) {
    const int build = _buildNumber;
    // Copied now because the definition is moved away before the warning needs the ID.
    const std::string id = definition["id"].text();
    Prop* prop = mivra::Props::create(*this, std::move(definition), _baseDir);
    if (!prop)
        engine.log.warning("{}/stage.cfg: the prop '{}' has no known \"visual.type\"", _path, id);
    else if (build != _buildNumber)
        prop->destroy();
    else
        insertProp(*prop);
    return prop;
}

void Stage::insertProp(Prop& prop) {
    if (isEnding())
        prop.destroy();
    else
        _props.emplace_back(prop);
}

// Null means either that the prop was not listed or that it was destroyed; a pointer comes back
// only for a listed prop that the caller wanted to keep.
Prop* Stage::removeProp(Prop& prop, bool destroy) {
    const auto found = std::find(_props.rbegin(), _props.rend(), Handle<Prop>(prop));
    if (found == _props.rend())
        return nullptr;
    // A reverse iterator's base lies one element further on, hence the step. If the last of three
    // props is found, `found.base()` is the end, and the stepped base is index 2.
    _props.erase(std::next(found).base());
    if (destroy)
        prop.destroy();
    return destroy ? nullptr : &prop;
}

// With duplicate IDs the first in the list wins, which after zSort is the one with the lowest z.
Prop* Stage::getProp(std::string_view id) const {
    const auto found = std::ranges::find_if(_props, [id](const auto& prop) { return prop && prop->getID() == id; });
    return found == _props.end() ? nullptr : found->get();
}

// An empty ID stands for all props, so showProps with an empty ID shows everything.
Stage::Props Stage::getProps(std::string_view id) const {
    return id.empty() ? select(_props, [](const Prop&) { return true; }) : getPropsWithID(id);
}

Stage::Props Stage::getPropsWithID(std::string_view id) const {
    return select(_props, [id](const Prop& prop) { return prop.getID() == id; });
}

Stage::Props Stage::getPropsWithProperty(std::string_view key, const Value& value) const {
    // The property itself must test true even when a value is given; the comparison only narrows
    // the result further.
    return select(_props, [&](const Prop& prop) { return prop[key] && (value.isAbsent() || prop[key] == value); });
}

Stage::Props Stage::getPropsAtPosition(Point point, std::string_view id, bool includeScenery,
                                       bool includeHidden) const {
    return select(_props, [&](const Prop& prop) {
        // The hotspot comes last, and is checked for null first, because a prop may have none.
        return !prop.isDisabled() && (includeScenery || !prop.isScenery()) && (id.empty() || prop.getID() == id) &&
               (includeHidden || prop.isVisible()) && prop.getHotspot() && prop.getHotspot()->picks(point);
    });
}

Prop* Stage::getPropAtPosition(Point point, bool includeScenery, bool includeHidden) const {
    const Props hits = getPropsAtPosition(point, {}, includeScenery, includeHidden);
    return hits.empty() ? nullptr : *std::ranges::max_element(hits, {}, &Prop::getZ);
}

int Stage::countProps() const {
    return int(getProps().size());
}

// Props without a visual do not count. An empty result tells a stage without visuals from one
// whose highest z is 0.
std::optional<float> Stage::getHighestZ() const {
    const Props props = select(_props, [](const Prop& prop) { return prop.getVisual(); });
    return props.empty() ? std::nullopt : std::optional(std::ranges::max(props, {}, &Prop::getZ)->getZ());
}

void Stage::zSort() {
    Props props = getProps();
    // Bringing props to the front in ascending order leaves the highest on top: 5, 1, 3 becomes 1,
    // 3, 5. The stable sort keeps props of equal z in their former order, so they do not swap
    // places from one sort to the next.
    std::ranges::stable_sort(props, {}, &Prop::getZ);
    _props.assign(props.begin(), props.end());
    act(props, &Prop::toFront);
}

void Stage::setFocus(Prop* prop) {
    _focus = prop;
}

void Stage::grabbingProp(Prop* prop) {
    _propBeingGrabbed = prop;
}

void Stage::showProp(std::string_view id) {
    act(getProp(id), &Prop::show);
}

void Stage::hideProp(std::string_view id) {
    act(getProp(id), &Prop::hide);
}

void Stage::enableProp(std::string_view id) {
    act(getProp(id), &Prop::enable);
}

void Stage::disableProp(std::string_view id) {
    act(getProp(id), &Prop::disable);
}

void Stage::showProps(std::string_view id) {
    act(getProps(id), &Prop::show);
}

void Stage::hideProps(std::string_view id) {
    act(getProps(id), &Prop::hide);
}

void Stage::enableProps(std::string_view id) {
    act(getProps(id), &Prop::enable);
}

void Stage::disableProps(std::string_view id) {
    act(getProps(id), &Prop::disable);
}

// Works in list order, so the last match ends up frontmost.
void Stage::sendPropsToFront(std::string_view id) {
    act(getProps(id), &Prop::toFront);
}

void Stage::showPropsWithProperty(std::string_view key, const Value& value) {
    act(getPropsWithProperty(key, value), &Prop::show);
}

void Stage::hidePropsWithProperty(std::string_view key, const Value& value) {
    act(getPropsWithProperty(key, value), &Prop::hide);
}

void Stage::enablePropsWithProperty(std::string_view key, const Value& value) {
    act(getPropsWithProperty(key, value), &Prop::enable);
}

void Stage::disablePropsWithProperty(std::string_view key, const Value& value) {
    act(getPropsWithProperty(key, value), &Prop::disable);
}

} // namespace mivra
