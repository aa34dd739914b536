#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Vornhold {

/// Hands the heap's free pages back to the system. It takes some milliseconds, so it is done where a screen covers
/// the pause: the old level's memory is then not held through the new one.
inline void ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Vornhold
