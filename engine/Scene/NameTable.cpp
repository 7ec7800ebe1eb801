/*
 * Keeps one entry per distinct text with a count of its holders; unheld entries wait for reuse
 * until a sweep frees them.
 */
#include "engine/Scene/NameTable.h"

namespace Engine {

NameTable::~NameTable() {
    for (auto& [text, entry] : _entries) {
        if (entry->holders == 0) continue;
        entry->table = nullptr;
        [[maybe_unused]] Entry* const heldOn = entry.release(); // its holders free it
    }
}

SharedName NameTable::Intern(std::string_view text) {
    if (auto it = _entries.find(text); it != _entries.end()) {
        // A name taken up again leaves the unheld count, which decides when to sweep.
        if (it->second->holders == 0) --_unheld;
        return SharedName(*it->second);
    }
    auto entry = std::make_unique<Entry>();
    entry->text = text;
    entry->table = this;
    Entry& e = *entry;
    // The key views the entry's own text, as the caller's may not last.
    _entries.emplace(std::string_view(e.text), std::move(entry));
    return SharedName(e);
}

void NameTable::OnUnheld() {
    ++_unheld;
    // Of 100 entries, 65 unheld start a sweep; of 200, it takes 101.
    if (_unheld > 64 && _unheld * 2 > _entries.size()) FreeUnheld();
}

void NameTable::FreeUnheld() {
    std::erase_if(_entries, [](const auto& kv) { return kv.second->holders == 0; });
    _unheld = 0;
}

} // namespace Engine
