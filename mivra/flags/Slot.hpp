#pragma once

#include <string>

namespace mivra {

/// A save slot, by number or by name. The default one is whichever is current.
struct Slot {
    std::string name;

    Slot() = default;
    Slot(int number) : name("slot" + std::to_string(number)) {}
    Slot(std::string name) : name(std::move(name)) {}
    Slot(const char* name) : name(name) {}

    bool isCurrent() const { return name.empty(); }
};

} // namespace mivra
