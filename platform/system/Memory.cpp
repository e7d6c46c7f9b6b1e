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

void giveBackFreePages() {
#ifdef __GLIBC__
    // The pictures of a stage under a megabyte, and the files they came from, are decoded in the heap between blocks
    // that live on. Once freed they leave gaps of several megabytes that stay resident, and where they fall depends
    // on the order of the stages: a change of stage that needs a gap the heap lacks grows it, and the next visit to a
    // stage with many pictures peaks higher on top of it. Only the top of the heap is given back by itself.
    malloc_trim(0);
#endif
}

} // namespace platform
