/*
 * Shares clip looks through a count of holders inside each look. A look in a table belongs to the
 * table; one outside belongs to its holders, and `kept` tells ClipLookRef::Reset which case
 * applies. The count is not atomic, so holders of a look must stay on one thread.
 */
#include "engine/Render/ClipLooks.h"

namespace Engine {

namespace {
bool Same(const SharedName& a, const SharedName& b) {
    // Comparing addresses first spares the text comparison when both names share one string.
    return &a.Str() == &b.Str() || a.Str() == b.Str();
}

std::unique_ptr<ClipLook> Make(const std::shared_ptr<const SkeletonData>& data, const SharedName& skin,
                               const SharedName& clip) {
    auto look = std::make_unique<ClipLook>();
    look->data = data;
    look->skin = skin;
    look->clip = clip;
    // Both pointers lead into `data`, which the look's own shared_ptr keeps alive.
    look->current = data ? data->FindClip(clip.Str()) : nullptr;
    look->tint = data ? data->FindSkin(skin.Str()) : nullptr;
    return look;
}
} // namespace

void ClipLookRef::Reset() noexcept {
    ClipLook* look = std::exchange(_look, nullptr);
    if (!look || --look->holders > 0 || look->kept) return;
    const std::unique_ptr<ClipLook> owned(look); // the last holder of a look outside any table frees it
}

ClipLooks::~ClipLooks() {
    for (auto& look : _looks) {
        if (look->holders == 0) continue;
        // Ownership passes to the holders: with two left, the second Reset brings the count to 0
        // and frees the look.
        look->kept = false;
        [[maybe_unused]] ClipLook* const heldOn = look.release(); // its holders free it
    }
}

ClipLookRef ClipLooks::Find(ClipLooks* table, const std::shared_ptr<const SkeletonData>& data,
                            const SharedName& skin, const SharedName& clip) {
    if (!table) return ClipLookRef(*Make(data, skin, clip).release()); // owned by its holders from now on
    for (const auto& look : table->_looks)
        if (look->data == data && Same(look->skin, skin) && Same(look->clip, clip)) return ClipLookRef(*look);
    table->_looks.push_back(Make(data, skin, clip));
    // Without this flag the last holder would delete a look the table still owns.
    table->_looks.back()->kept = true;
    return ClipLookRef(*table->_looks.back());
}

} // namespace Engine
