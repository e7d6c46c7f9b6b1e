/*
 * Turns a bare name such as "hints" into "game/config/hints.cfg" and decodes that file as JSON.
 */
#include "mivra/core/Manager.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/utilities/Utilities.hpp"

#include <fmt/core.h>

namespace mivra {

Value Manager::readConfig(std::string_view name) const {
    return Brondel.Utilities.decodeJsonFile(fmt::format("game/config/{}.cfg", name));
}

} // namespace mivra
