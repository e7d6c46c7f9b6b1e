#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// Makes the two files of a save slot change as one.
///
/// Flags and items only make sense together: new flags beside old items, or the reverse, can lose an item for good. So
/// when both have changed, both first go into one journal file, which is removed once they are written. A journal that
/// is found at start-up is a save that was cut short, and is finished then.
class SlotJournal : Context {
public:
    explicit SlotJournal(const Context& context) : Context(context) {}

    /// Writes the slot, which must be the current one. After a failure the disk holds the old save or the new.
    void save(const std::string& slotName);
    /// To be called before any slot is read.
    void finishInterruptedSaves();

private:
    void finish(const std::string& slotName);
    bool areItemsOnDisk(const std::string& slotName, const std::string& items) const;
};

} // namespace mivra
