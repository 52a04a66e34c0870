#pragma once
// The linear relaxation's solver frees and allocates its factorisation
// arrays (a few hundred kilobytes) each time it factorises. With glibc's
// default thresholds each free returns the top of the heap to the kernel
// and the next allocation asks for it again: two system calls and fresh
// pages per factorisation, about a third of the time of counting the
// solutions of a near-symmetric function. A program that runs the exact
// minimiser calls this once at start to keep freed memory for reuse; it
// changes how memory is held, never a result.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace termwerk::exact {

inline void KeepFreedHeapForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace termwerk::exact
