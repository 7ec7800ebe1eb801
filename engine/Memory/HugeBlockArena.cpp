/*
 * Serves memory first from the heap, then from large aligned blocks once the running total passes
 * the small limit. An allocation tries a spare piece of the same size and alignment, then carves
 * from the cursor, and takes a new block when the rest is too short; big pieces get their own
 * block. Freeing looks the address up in the sorted block list to tell the two sources apart, then
 * keeps the piece in its bin or returns its whole block. The size and alignment passed when
 * freeing must match the allocation, since both select the path.
 */
#include "engine/Memory/HugeBlockArena.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {
// Unused and spare memory is off limits for the address sanitizer until it is handed out.
void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(p, bytes);
#endif
}
void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(p, bytes);
#endif
}
// Blocks are allocated and deleted with this same alignment, as aligned operator new requires.
constexpr std::align_val_t BlockAlign{HugeBlockArena::BlockBytes};
// A small storage's pieces, as the heap hands them out without the arena.
void* HeapNew(std::size_t bytes, std::size_t align) {
    if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes);
    return ::operator new (bytes, std::align_val_t{align});
}
// Must branch on the alignment exactly as HeapNew does, so each pointer returns to the matching
// operator.
void HeapDelete(void* p, std::size_t align) {
    if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(p);
    else
        ::operator delete (p, std::align_val_t{align});
}
} // namespace

HugeBlockArena::~HugeBlockArena() {
    for (const Block& b : _blocks) {
        Unpoison(b.base, b.bytes);
        ::operator delete(b.base, BlockAlign);
    }
}

bool HugeBlockArena::AdvisesHugePages() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    return true;
#else
    return false;
#endif
}

// Rounds up to a multiple of the alignment: 20 bytes at 8 become 24. Zero bytes still yield room
// for one pointer.
std::size_t HugeBlockArena::PieceBytes(std::size_t bytes, std::size_t align) {
    // Room for the link of a spare piece, and a size that keeps the next piece aligned.
    const std::size_t a = std::max(align, alignof(void*));
    return (std::max(bytes, sizeof(void*)) + a - 1) / a * a;
}

std::byte* HugeBlockArena::NewBlock(std::size_t bytes) {
    auto* base = static_cast<std::byte*>(::operator new(bytes, BlockAlign));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Before the first touch, so the first fault already takes a huge page. Only a hint: where the
    // kernel declines, the block works as it is.
    madvise(base, bytes, MADV_HUGEPAGE);
#endif
    Poison(base, bytes);
    // Inserting in address order keeps the binary search in BlockOf valid.
    const auto at = std::upper_bound(_blocks.begin(), _blocks.end(), base,
                                     [](const std::byte* p, const Block& b) { return p < b.base; });
    _blocks.insert(at, Block{base, bytes});
    _held += bytes;
    return base;
}

const HugeBlockArena::Block* HugeBlockArena::BlockOf(const void* p) const {
    const auto* q = static_cast<const std::byte*>(p);
    auto it = std::upper_bound(_blocks.begin(), _blocks.end(), q,
                               [](const std::byte* x, const Block& b) { return x < b.base; });
    // The search finds the first block starting after p, so only the one before it can contain p;
    // at begin() there is none.
    if (it == _blocks.begin()) return nullptr;
    --it;
    return q < it->base + it->bytes ? &*it : nullptr;
}

bool HugeBlockArena::InBlock(const void* p) const {
    return BlockOf(p) != nullptr;
}

void* HugeBlockArena::do_allocate(std::size_t bytes, std::size_t align) {
    if (align > BlockBytes) throw std::bad_alloc();
    const std::size_t piece = PieceBytes(bytes, align);
    // _asked only grows: freeing does not lower it, so once a request crosses the limit, later
    // ones of that size or larger go to blocks too.
    if (_asked + piece <= _smallBytes) {
        _asked += piece;
        return HeapNew(bytes, align);
    }
    _asked += piece;
    // Rounds up to whole blocks: 600 KB takes 2 MB, 3 MB takes 4 MB.
    if (piece > BlockBytes / 4) {
        std::byte* own = NewBlock((piece + BlockBytes - 1) / BlockBytes * BlockBytes);
        Unpoison(own, bytes);
        return own;
    }
    for (Bin& bin : _bins)
        if (bin.bytes == piece && bin.align == align && bin.spare) {
            void* p = bin.spare;
            // The link lies inside the poisoned piece, so access is opened before it is read.
            Unpoison(p, piece);
            bin.spare = *std::launder(static_cast<void**>(p));
            return p;
        }
    const auto at = [&] {
        const auto c = reinterpret_cast<std::uintptr_t>(_cursor);
        // The outer modulo turns a full step into none: address 40 at alignment 16 moves 8 to 48,
        // while 48 stays.
        return _cursor + (align - c % align) % align;
    };
    // A fresh block always fits the piece, which is at most a quarter of it. What was left of the
    // previous block is not carved again.
    if (!_cursor || at() + piece > _end) {
        _cursor = NewBlock(BlockBytes);
        _end = _cursor + BlockBytes;
    }
    std::byte* p = at();
    _cursor = p + piece;
    Unpoison(p, bytes);
    return p;
}

void HugeBlockArena::do_deallocate(void* p, std::size_t bytes, std::size_t align) {
    if (!p) return;
    // The address decides, not _asked: a piece taken from the heap early may come back after the
    // limit was passed.
    const Block* block = BlockOf(p);
    if (!block) {
        HeapDelete(p, align);
        return;
    }
    const std::size_t piece = PieceBytes(bytes, align);
    if (piece > BlockBytes / 4) {
        // Read before the erase, which shifts later entries and leaves `block` pointing at
        // something else.
        const std::size_t n = block->bytes;
        _held -= n;
        _blocks.erase(_blocks.begin() + (block - _blocks.data()));
        Unpoison(p, n);
        ::operator delete(p, BlockAlign);
        return;
    }
    Unpoison(p, piece);
    auto bin = std::find_if(_bins.begin(), _bins.end(),
                            [&](const Bin& b) { return b.bytes == piece && b.align == align; });
    if (bin == _bins.end()) bin = _bins.insert(_bins.end(), Bin{piece, align});
    // Pushes the piece on the bin's list by storing the old head in its first bytes; poisoning has
    // to follow that write.
    std::construct_at(static_cast<void**>(p), bin->spare);
    bin->spare = p;
    Poison(p, piece);
}

} // namespace Engine
