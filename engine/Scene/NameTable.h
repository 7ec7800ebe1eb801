#pragma once
#include "engine/Scene/SharedName.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Engine {

// Hands out one shared copy of each name. A name nobody holds any more is kept for the next holder
// (the same few names come back every frame, and finding one costs the heap nothing) until such
// names outnumber the held ones; then they are all freed at once, so the table stays as small as
// what is in use.
class NameTable {
public:
    NameTable() = default;
    // Names still held past the table free themselves with their last holder.
    ~NameTable();
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    SharedName Intern(std::string_view text);
    // Names kept, held or not.
    std::size_t Size() const { return _entries.size(); }

private:
    friend class SharedName;
    using Entry = SharedName::Entry;
    void OnUnheld();
    void FreeUnheld();

    // Keyed by a view of the entry's own text, which never moves.
    std::unordered_map<std::string_view, std::unique_ptr<Entry>> _entries;
    std::size_t _unheld = 0;
};

} // namespace Engine
