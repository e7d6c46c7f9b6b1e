#pragma once

#include <string>

namespace mivra {

class Prop;

/// What an item is used on: a prop, or the blank space between props.
struct ItemTarget {
    Prop* prop = nullptr;
    std::string id = "blank";

    const std::string& getID() const { return id; }
};

} // namespace mivra
