#include "platform/memory_return.h"

// Any header of the C library defines __GLIBC__ on glibc; it must come
// before the test.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    // Every arena gives back its free pages, from its top and from inside
    // it, with no reserve kept at the top.
    malloc_trim(0);
#endif
}
