#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class NameTable;

// An immutable text shared by every holder of the same name from one NameTable: a crowd of objects
// named alike keeps a single copy. Copying it only counts one more holder.
class SharedName {
public:
    SharedName() = default;
    // A copy of its own, outside any table (for a holder that has no table at hand).
    explicit SharedName(std::string_view text);
    SharedName(const SharedName& other) noexcept : _entry(other._entry) {
        if (_entry) ++_entry->holders;
    }
    SharedName(SharedName&& other) noexcept : _entry(std::exchange(other._entry, nullptr)) {}
    SharedName& operator=(SharedName other) noexcept {
        std::swap(_entry, other._entry);
        return *this;
    }
    ~SharedName() { Reset(); }

    // Empty when unset.
    const std::string& Str() const;
    bool operator==(std::string_view text) const { return Str() == text; }
    void Reset() noexcept;

private:
    friend class NameTable;
    struct Entry {
        std::string text;
        std::uint32_t holders = 0;
        NameTable* table = nullptr; // null: freed with its last holder
    };
    explicit SharedName(Entry& entry) noexcept : _entry(&entry) { ++entry.holders; }

    Entry* _entry = nullptr;
};

} // namespace Engine
