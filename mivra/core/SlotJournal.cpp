/*
 * Saves flags and items by way of a journal that holds both. The order is what counts: the journal
 * is written first, then the two files, and it is removed only when both are known to be on disk.
 * At start-up, each journal left behind is imported into both stores and saved again, or dropped
 * if it is damaged.
 */
#include "mivra/core/SlotJournal.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/inventory/Inventory.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"

namespace mivra {

namespace {

using platform::Path;

constexpr std::string_view extension = ".journal";

Path journalOf(const std::string& slotName) {
    return Path::document(slotName + std::string(extension));
}

} // namespace

void SlotJournal::save(const std::string& slotName) {
    const std::string items = mivra.inventory->exportData().value_or("");
    const Path journal = journalOf(slotName);
    // With the items unchanged only the flags file has to be written, so a journal is not needed.
    // One that still exists holds an older save, and must be replaced even when the items match.
    if (areItemsOnDisk(slotName, items) && !engine.files.exists(journal)) {
        mivra.flags->save(slotName);
        return;
    }

    // A slot whose flags could not be read has none to export, and its items must then stay as they are too.
    const std::optional<std::string> flags = mivra.flags->exportData(slotName);
    if (!flags || !engine.files.write(journal, Value(Value::Map{{"flags", *flags}, {"inventory", items}}).toJson()))
        return;
    const bool areFlagsSaved = mivra.flags->save(slotName);
    mivra.inventory->save();
    // The items are judged by reading their file back. If either file failed, the journal stays
    // for the next start-up.
    if (areFlagsSaved && areItemsOnDisk(slotName, items))
        engine.files.remove(journal);
}

void SlotJournal::finishInterruptedSaves() {
    for (const auto& entry : engine.files.list(Path::document("")))
        if (entry.name.ends_with(extension))
            finish(entry.name.substr(0, entry.name.size() - extension.size()));
}

void SlotJournal::finish(const std::string& slotName) {
    const Path journal = journalOf(slotName);
    const Value entry = Brondel.Utilities.decodeJsonFile(journal.name, journal.directory);
    brondel::Inventory& items = Brondel.Inventory.openInventory(slotName);
    // The items are checked first because importData already changes the flags, and a damaged
    // journal must leave both stores alone.
    if (!items.canImport(entry["inventory"]) || !mivra.flags->importData(entry["flags"].text(), slotName)) {
        engine.log.warning("{} is damaged; the slot keeps its last complete save", journal.name);
        engine.files.remove(journal);
        return;
    }
    items.importItems(entry["inventory"]);
    if (mivra.flags->save(slotName) && items.save())
        engine.files.remove(journal);
}

bool SlotJournal::areItemsOnDisk(const std::string& slotName, const std::string& items) const {
    return engine.files.read(Path::document(slotName + ".brondelInventory")) == items;
}

} // namespace mivra
