#include "platform/system/Memory.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

std::size_t heapMemoryUsed() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

void giveBackLargeBlocks() {
#ifdef __GLIBC__
    // A decoded picture takes megabytes for a moment. Left to itself the C library starts to keep such blocks in its
    // heap once the first is freed, where they stay resident and leave gaps that the next, larger picture cannot use:
    // memory that grew over a second visit to every stage, and a higher peak.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

} // namespace platform
