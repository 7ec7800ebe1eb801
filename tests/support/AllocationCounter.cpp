/*
 * Replaces global operator new and delete so that allocations pass through Counted, which bumps
 * one process-wide counter and, while a trace is active, prints the call stack. The counter and
 * the number of live traces are atomics shared by all threads. Memory comes from malloc or
 * aligned_alloc, so free can release it in every delete below.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace {
std::atomic<std::size_t> allocations{0};
std::atomic<int> traces{0};

void Counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (traces.load(std::memory_order_relaxed) == 0) return;
    // The stack walk may allocate itself (its unwinder loads on first use); those are not traced.
    thread_local bool inTrace = false;
    if (inTrace) return;
    inTrace = true;
    void* frames[40];
    const int n = backtrace(frames, 40);
    // Writes straight to the descriptor, where backtrace_symbols would malloc its result.
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    constexpr char end[] = "--\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, end, sizeof end - 1);
    inTrace = false;
}

void* Allocate(std::size_t size) {
    Counted();
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Counted();
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16 * 16 =
    // 32.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
} // namespace

namespace TestSupport {
std::size_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// _on remembers whether this object raised the count, so the destructor lowers it only then. With
// nested traces, printing goes on until the last one is gone.
AllocationTrace::AllocationTrace() : _on(std::getenv("QUIB_ALLOC_TRACE") != nullptr) {
    if (_on) traces.fetch_add(1, std::memory_order_relaxed);
}

AllocationTrace::~AllocationTrace() {
    if (_on) traces.fetch_sub(1, std::memory_order_relaxed);
}
} // namespace TestSupport

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
// A failure returns null here instead of throwing; the attempt is counted either way.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
