#pragma once

namespace bench {

/// How often this thread has taken memory from the heap, whether by `new` or inside a library.
long AllocationCount();

}  // namespace bench
