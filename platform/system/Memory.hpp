#pragma once

#include <cstddef>

namespace platform {

/// The bytes that the program has allocated and not freed; 0 where the C library does not say.
std::size_t heapMemoryUsed();

/// Has every allocation of a megabyte or more mapped on its own, so that it goes back to the system when freed.
void giveBackLargeBlocks();

/// Returns the free pages inside the heap to the system. It walks every free block, so it belongs after a large
/// piece of work, not in a frame.
void giveBackFreePages();

} // namespace platform
