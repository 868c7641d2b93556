/*
 * Asks AddressSanitizer's allocator in a build that has it, and glibc's otherwise.
 */
#include "support/LiveBytes.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t LiveBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
std::size_t LiveBytes() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped apart from the heap and counted only in `hblkhd`.
    return info.uordblks + info.hblkhd;
}
#endif
