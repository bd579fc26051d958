#pragma once
// The heap as the benchmarks see it: every allocation of the program goes through a counting
// operator new, so a benchmark can tell how much memory an action took at its most.

#include <cstddef>

namespace bench {

// Bytes the program holds on the heap now.
std::size_t heapInUse();
// The most bytes it held since the last resetHeapPeak().
std::size_t heapPeak();
void resetHeapPeak();

}  // namespace bench
