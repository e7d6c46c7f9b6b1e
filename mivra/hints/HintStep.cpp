/*
 * Turns config entries into hint steps with their conditions for being done, and judges those
 * conditions against the progress in a slot. Parsing leaves what was not given as an empty
 * optional, and HintConditions::hold relies on that: it takes the kinds in a fixed order and goes
 * by which are present. Nothing is cached here, so a call asks the theatre, camera, inventory or
 * flags afresh.
 */
#include "mivra/hints/HintStep.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

#include <algorithm>

namespace mivra {

namespace {

/// The list under the plural key, or before that a lone entry under the singular.
std::optional<Value::List> entriesOf(const Value& lone, const Value& list) {
    if (lone)
        return Value::List{lone};
    return list ? std::optional(list.list()) : std::nullopt;
}

// Keeps a list that was not given apart from an empty one: hold() passes over the first, while an
// empty one decides at once, as done unless canBeAny is set.
std::optional<HintConditions::Names> stagesOf(const std::optional<Value::List>& entries) {
    if (!entries)
        return {};
    HintConditions::Names stages;
    for (const Value& entry : *entries)
        stages.push_back(entry["stage"].text());
    return stages;
}

/// A number, or a text that spells one.
std::optional<int> wholeNumberOf(const Value& value) {
    const std::optional<double> number = brondel::Utilities::toNumber(value.toString());
    return number ? std::optional(Value(*number).integer()) : std::nullopt;
}

// With a wanted value the flag must equal it; without one, whatever counts as true will do. A flag
// with a stage is read from the current stage, and stays an empty value while there is none.
bool isFlagMet(const Core& mivra, const FlagReference& flag, const Slot& slot) {
    Value value;
    if (!flag.stage)
        value = mivra.flags->get(flag.name, slot);
    else if (const Stage* stage = mivra.theatre->getCurrentStage())
        value = stage->getFlag(flag.name, *flag.stage, slot);
    return flag.value ? value == flag.value : bool(value);
}

} // namespace

HintConditions HintConditions::parse(const Value& entry) {
    HintConditions conditions{.stage = entry["stage"].optionalText(),
                              .stages = stagesOf(entriesOf({}, entry["stages"])),
                              .photos = stagesOf(entriesOf(entry["photo"], entry["photos"])),
                              .item = entry["item"].optionalText(),
                              .items = entry["items"] ? std::optional(entry["items"].texts()) : std::nullopt,
                              .flags = {},
                              .canBeAny = entry["canBeAny"].boolean()};
    // emplace() makes the list only when flags were given, so that hold() can tell whether there
    // is a flag condition at all.
    if (const auto flags = entriesOf(entry["flag"], entry["flags"]))
        std::ranges::transform(*flags, std::back_inserter(conditions.flags.emplace()), FlagReference::parse);
    return conditions;
}

// Example: with stage "a" unvisited and stages "b" and "c" given, a visit to "b" alone is enough
// only with canBeAny, and photos, items and flags are not looked at.
bool HintConditions::hold(const Context& context, const Slot& slot) const {
    const Core& mivra = context.mivra;
    const auto isVisited = [&](const std::string& name) { return mivra.theatre->hasStageBeenVisited(name, slot); };
    const auto isPickedUp = [&](const std::string& id) { return mivra.inventory->hasItemBeenPickedUp(id, slot); };
    const auto enough = [&](const auto& list, const auto& holds) {
        return canBeAny ? std::ranges::any_of(list, holds) : std::ranges::all_of(list, holds);
    };

    if (stage && isVisited(*stage))
        return true;
    if (stages)
        return enough(*stages, isVisited);
    if (photos)
        return enough(*photos,
                      [&](const auto& name) { return mivra.camera->hasStageBeenPhotographed(name, slot.name); });
    if (item && isPickedUp(*item))
        return true;
    if (items)
        return std::ranges::all_of(*items, isPickedUp);
    // Reached when nothing above has decided. Without flags the answer is no, so an entry that
    // names no condition is never done.
    return flags && enough(*flags, [&](const FlagReference& flag) { return isFlagMet(mivra, flag, slot); });
}

// A step without "complete" gets no conditions rather than empty ones, so it is not counted and
// can be done only through its parent.
HintStep HintStep::parse(int index, const Value& entry) {
    return {.index = index,
            .name = entry["name"].text(),
            .text = entry["text"].text(),
            .solutionText = entry["solution"]["text"].optionalText(),
            .solutionImage = entry["solution"]["image"].optionalText(),
            .parent = wholeNumberOf(entry["parent"]),
            .showItem = entry["show"]["item"].optionalText(),
            .area = entry["area"].optionalText(),
            .location = entry["location"].optionalText(),
            .chapter = wholeNumberOf(entry["chapter"]),
            .complete = entry["complete"] ? std::optional(HintConditions::parse(entry["complete"])) : std::nullopt};
}

} // namespace mivra
