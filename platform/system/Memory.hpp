#pragma once

#include <cstddef>

namespace platform {

/// The bytes that the program has allocated and not freed; 0 where the C library does not say.
std::size_t heapMemoryUsed();

} // namespace platform
