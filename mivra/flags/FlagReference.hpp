#pragma once

#include "platform/base/Value.hpp"

namespace mivra {

/// How configuration files name a flag: {name, stage, value}.
struct FlagReference {
    std::string name;
    /// The scope of a stage flag; none for a global flag.
    std::optional<std::string> stage = {};
    platform::Value value = {};

    static FlagReference parse(const platform::Value& entry) {
        return {entry["name"].text(), entry["stage"].optionalText(), entry["value"]};
    }
};

} // namespace mivra
