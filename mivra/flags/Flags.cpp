/*
 * Keeps the game's state in one box of a slot's container and announces each write as an event.
 * Calls that take a slot find the container through containerOf: the current slot gives the
 * pointer that load has set, a named one is fetched from Brondel.Data. The pointer is null until
 * the first load, so the methods test it before use.
 */
#include "mivra/flags/Flags.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/data/Data.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr std::string_view box = "flags";

} // namespace

Flags::Flags(const Context& context) : Manager(context) {
    Brondel.Terminal.registerCommand(
        "setFlag", [this](const Value& arguments) { set(arguments.at(0).toString(), arguments.at(1)); },
        "Sets a flag.");
    Brondel.Terminal.registerCommand(
        "getFlag", [this](const Value& arguments) { Brondel.Terminal.print(get(arguments.at(0).toString())); },
        "Gets a flag.");
    Brondel.Terminal.registerCommand(
        "resetFlags",
        [this](const Value&) {
            // The save makes the wipe last. It also sets game-lastSave again, so the box is not
            // empty afterwards.
            reset();
            save();
        },
        "Resets all flags.");
}

Value Flags::get(std::string_view key, const Slot& slot) const {
    brondel::Container* container = containerOf(slot);
    return container ? container->get(key, box) : Value();
}

Value Flags::getAll(const Slot& slot) const {
    brondel::Container* container = containerOf(slot);
    return container ? container->getAll(box) : Value();
}

bool Flags::is(std::string_view key, const Value& value, const Slot& slot) const {
    brondel::Container* container = containerOf(slot);
    // Without a container the answer is false, even when the question is whether a flag is absent.
    return container && container->is(key, value, box);
}

void Flags::set(std::string_view key, const Value& value, const Slot& slot, bool silent, std::string_view stage) {
    if (brondel::Container* container = containerOf(slot))
        container->set(key, value, box);
    if (!silent)
        Brondel.Terminal.print(fmt::format("Flag set: {} ( {} )", key, value.isAbsent() ? "" : value.toJson()));
    // Sent after the value is stored, so a listener that reads the flag gets the new one. It goes
    // out even when the value is the same as before.
    engine.events.dispatch(Event{.type = Event::Type::Flag,
                                 .phase = Event::Phase::Set,
                                 .flag = std::string(key),
                                 .value = value,
                                 .slot = slot.name,
                                 .stage = std::string(stage)});
}

// The time is set before the container is written, so the file carries the time of its own save.
// It goes through set, and so each save also sends a flag event.
bool Flags::save(const Slot& slot) {
    brondel::Container* container = containerOf(slot);
    if (!container)
        return false;
    set("game-lastSave", engine.clock.epochSeconds(), slot);
    return container->save();
}

void Flags::load(const Slot& slot) {
    // For a slot that is already the current one, this gives back the same pointer and changes
    // nothing.
    _container = containerOf(slot);
}

void Flags::reset() {
    Brondel.Terminal.print("Flags reset.");
    if (_container)
        _container->wipe(box);
}

std::optional<std::string> Flags::exportData(const Slot& slot) const {
    brondel::Container* container = containerOf(slot);
    // Having nothing to export is kept apart from an empty text, so that SlotJournal::save can
    // stop before it writes anything.
    return container ? container->exportBox(box) : std::nullopt;
}

bool Flags::importData(std::string_view data, const Slot& slot) {
    brondel::Container* container = containerOf(slot);
    return container && container->importBox(data, box);
}

brondel::Container* Flags::containerOf(const Slot& slot) const {
    if (slot.isCurrent())
        return _container;
    // The container belongs to Brondel.Data. Since load keeps its address, it must stay in place
    // for as long as its slot is current.
    brondel::Container& container = Brondel.Data.loadContainer(slot.name);
    container.load();
    return &container;
}

} // namespace mivra
