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

} // namespace platform
