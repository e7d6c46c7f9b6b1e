/*
 * Logs a failed module factory as a warning, so that `create` can return null.
 */
#include "mivra/libs/modules/Modules.hpp"

#include "platform/base/Log.hpp"

namespace brondel {

void AnyModuleRegistry::reportFailure(std::string_view path, const std::exception& error) const {
    _log.warning("The module '{}' could not be loaded: {}", path, error.what());
}

} // namespace brondel
