/*
 * Counts heap requests by defining the allocation functions for the whole program. Each one passes
 * the request on to the C library's own entry point and adds one to the calling thread's count,
 * even if the request fails.
 */
#include "bench/allocations.h"

#include <cerrno>
#include <cstddef>

namespace {

// One counter per thread needs no lock inside malloc.
thread_local long count = 0;

void* Counted(void* memory) {
    ++count;
    return memory;
}

}  // namespace

long bench::AllocationCount() { return count; }

// A program's own allocation functions replace the C library's, for every library in it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t items, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(std::size_t items, std::size_t size) { return Counted(__libc_calloc(items, size)); }
void* realloc(void* memory, std::size_t size) { return Counted(__libc_realloc(memory, size)); }
void* memalign(std::size_t alignment, std::size_t size) { return Counted(__libc_memalign(alignment, size)); }
// Goes through memalign, which already counts; using Counted here would count the request twice.
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    return (*memory = memalign(alignment, size)) ? 0 : ENOMEM;
}
}
