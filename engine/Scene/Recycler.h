#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace RecyclerDetail {
// A spare block is off limits until it is built on again: the sanitizer reports any use of it.
inline void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(block, size);
#endif
}
inline void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(block, size);
#endif
}
} // namespace RecyclerDetail

// Keeps the heap blocks of freed objects of a polymorphic family by their exact type, so the next
// object of that type is built in a block that is already there: once a scene has seen the most
// objects of a type it will hold at once, making and freeing them costs the heap nothing. An object
// built here is a fresh one (its constructor runs); only the memory is reused. Types that were never
// made here are freed as usual. Spare blocks stay poisoned for the address sanitizer. A spare block
// holds the address of the next one of its type, so keeping any number of them takes no list.
template <class Base> class Recycler {
public:
    Recycler() = default;
    ~Recycler() {
        for (Bin& bin : _bins)
            while (void* block = bin.spare) {
                RecyclerDetail::Unpoison(block, bin.size);
                bin.spare = NextOf(block);
                // Unsized: clang before 19 has no sized delete unless asked (-fsized-deallocation).
                ::operator delete(block);
            }
    }
    Recycler(const Recycler&) = delete;
    Recycler& operator=(const Recycler&) = delete;

    template <class T, class... Args> std::unique_ptr<T> Make(Args&&... args) {
        static_assert(std::is_base_of_v<Base, T> && std::has_virtual_destructor_v<Base>);
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && sizeof(T) >= sizeof(void*));
        Bin& bin = BinOf(typeid(T), sizeof(T));
        if (bin.spare == nullptr) return std::make_unique<T>(std::forward<Args>(args)...);
        void* block = bin.spare;
        RecyclerDetail::Unpoison(block, sizeof(T));
        bin.spare = NextOf(block);
        --bin.count;
        try {
            return std::unique_ptr<T>(std::construct_at(static_cast<T*>(block), std::forward<Args>(args)...));
        } catch (...) {
            Keep(bin, block);
            throw;
        }
    }

    // Destroys the object now and keeps its block for the next one of its type.
    void Recycle(std::unique_ptr<Base> object) {
        if (!object) return;
        Bin* bin = Find(typeid(*object));
        if (bin == nullptr) return; // never made here: freed by the pointer
        Base* raw = object.release();
        void* block = dynamic_cast<void*>(raw); // the whole object, wherever the base sits in it
        std::destroy_at(raw);
        Keep(*bin, block);
    }

    // Spare blocks for at least `count` objects of T, made now: that many more objects of T than are in
    // use cost the heap nothing.
    template <class T> void Reserve(std::size_t count) {
        static_assert(std::is_base_of_v<Base, T> && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                      sizeof(T) >= sizeof(void*));
        Bin& bin = BinOf(typeid(T), sizeof(T));
        while (bin.count < count)
            Keep(bin, ::operator new(sizeof(T)));
    }

    // Spare blocks of the type, for tests.
    template <class T> std::size_t SpareCount() const {
        for (const Bin& bin : _bins)
            if (bin.type == std::type_index(typeid(T))) return bin.count;
        return 0;
    }

private:
    struct Bin {
        const std::type_info* info;
        std::type_index type;
        std::size_t size;
        void* spare = nullptr; // the last kept block; each holds the one kept before it
        std::size_t count = 0;
    };
    static void* NextOf(void* block) { return *std::launder(static_cast<void**>(block)); }
    static void Keep(Bin& bin, void* block) {
        std::construct_at(static_cast<void**>(block), bin.spare);
        bin.spare = block;
        ++bin.count;
        RecyclerDetail::Poison(block, bin.size);
    }
    Bin* Find(const std::type_info& type) {
        // By address first: a type has one type_info in a program linked as one, and comparing names
        // (what == does on a mismatch) for every other bin runs once per component made or freed.
        for (Bin& b : _bins)
            if (b.info == &type) return &b;
        const std::type_index t(type);
        auto it = std::find_if(_bins.begin(), _bins.end(), [&](const Bin& b) { return b.type == t; });
        return it == _bins.end() ? nullptr : &*it;
    }
    Bin& BinOf(const std::type_info& type, std::size_t size) {
        if (Bin* bin = Find(type)) return *bin;
        _bins.push_back({&type, std::type_index(type), size});
        return _bins.back();
    }

    std::vector<Bin> _bins; // a handful of types: a short walk beats a hash
};

} // namespace Engine
