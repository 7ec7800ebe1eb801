#include "engine/Scene/SharedName.h"

#include "engine/Scene/NameTable.h"

#include <memory>

namespace Engine {

SharedName::SharedName(std::string_view text) {
    auto entry = std::make_unique<Entry>();
    entry->text = text;
    entry->holders = 1;
    _entry = entry.release(); // owned by its holders from now on
}

const std::string& SharedName::Str() const {
    static const std::string none;
    return _entry ? _entry->text : none;
}

void SharedName::Reset() noexcept {
    Entry* e = std::exchange(_entry, nullptr);
    if (!e || --e->holders > 0) return;
    if (e->table)
        e->table->OnUnheld();
    else
        const std::unique_ptr<Entry> owned(e); // the last holder of a name outside any table frees it
}

} // namespace Engine
