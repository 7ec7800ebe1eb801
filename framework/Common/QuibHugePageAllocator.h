#pragma once

#include <cstddef>
#include <new>

namespace Quib {

namespace Detail {
// Asks the kernel to back the range with huge pages (Linux); elsewhere, and where it declines, nothing.
void AdviseHugePages(void* p, std::size_t bytes);
} // namespace Detail

// For the big arrays that hot loops index at random (a component pool's id map): a buffer of at least
// LargeBytes is taken whole 2 MB pages at a time, aligned to 2 MB and advised as huge pages, so a walk
// over many ids misses the TLB far less. Smaller buffers come from the heap as usual, so a small ECS
// pays nothing.
template <class T> class QuibHugePageAllocator {
public:
    using value_type = T;
    static constexpr std::size_t PageBytes = std::size_t{2} << 20;
    static constexpr std::size_t LargeBytes = std::size_t{512} << 10;

    QuibHugePageAllocator() = default;
    template <class U>
    QuibHugePageAllocator(const QuibHugePageAllocator<U>&) noexcept {
    } // NOLINT(google-explicit-constructor): allocators convert implicitly

    // The bytes a buffer of `n` takes.
    static std::size_t BytesOf(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        return bytes < LargeBytes ? bytes : (bytes + PageBytes - 1) / PageBytes * PageBytes;
    }

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        const std::size_t bytes = BytesOf(n);
        if (bytes < LargeBytes) return static_cast<T*>(::operator new(bytes));
        void* p = ::operator new (bytes, std::align_val_t{PageBytes});
        Detail::AdviseHugePages(p, bytes);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = BytesOf(n);
        if (bytes < LargeBytes)
            ::operator delete(p);
        else
            ::operator delete (p, std::align_val_t{PageBytes});
    }

    friend bool operator==(const QuibHugePageAllocator&, const QuibHugePageAllocator&) { return true; }
};

} // namespace Quib
