/*
 * Replaces the global new and delete so that every allocation passes through take and give, which
 * keep the bytes held and the highest total seen. Both count a block by its malloc_usable_size, so
 * each block adds and removes the same amount. resetHeapPeak lowers the peak to the current use,
 * so a later heapPeak minus a base gives what an action took.
 */
#include "bench/support/heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

namespace {

std::atomic<std::size_t> inUse{0}, peak{0};

void* take(std::size_t size) {
  // A zero-size request takes one byte, so new still returns a distinct pointer.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  // fetch_add returns the old total; adding the size again gives the new one.
  const std::size_t now = inUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
                          malloc_usable_size(block);
  std::size_t most = peak.load(std::memory_order_relaxed);
  // On failure most is reloaded, and the loop ends once the stored peak is at least now.
  while (now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
  }
  return block;
}

void give(void* block) {
  if (block == nullptr) return;
  inUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

std::size_t heapInUse() { return inUse.load(); }
std::size_t heapPeak() { return peak.load(); }
void resetHeapPeak() { peak.store(inUse.load()); }

}  // namespace bench

void* operator new(std::size_t size) { return bench::take(size); }
void* operator new[](std::size_t size) { return bench::take(size); }
void operator delete(void* block) noexcept { bench::give(block); }
void operator delete[](void* block) noexcept { bench::give(block); }
void operator delete(void* block, std::size_t) noexcept { bench::give(block); }
void operator delete[](void* block, std::size_t) noexcept { bench::give(block); }
