#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace game {

struct FlagKey {
    std::string_view scope;
    std::string name;
};

/// Names a flag once, so that a slip does not compile. A name with "{}" stands for a family of flags:
/// `StageFlag symbol{"stage1-house-drawer", "symbol{}"}` has the members `symbol(1)`, `symbol(2)` and so on.
struct StageFlag {
    std::string_view scope;
    std::string_view name;

    operator FlagKey() const { return {scope, std::string(name)}; }

    template <class... Parts>
    FlagKey operator()(const Parts&... parts) const {
        return {scope, fmt::vformat(name, fmt::make_format_args(parts...))};
    }
};

} // namespace game
