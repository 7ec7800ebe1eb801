#pragma once
#include "engine/Render/SkeletonData.h"
#include "engine/Scene/SharedName.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class ClipLooks;

// What a clip player shows: its data, its skin and clip names, and what those names find in the data.
// Immutable, and shared by every player of a scene that shows the same: a crowd shows one skeleton in a
// few skins and clips, so each figure keeps a pointer instead of all of it.
struct ClipLook {
    std::shared_ptr<const SkeletonData> data;
    SharedName skin;
    SharedName clip;
    const AnimationClip* current = nullptr; // in data
    const SkeletonSkin* tint = nullptr;     // in data
    std::uint32_t holders = 0;
    bool kept = false; // by a table; else freed with its last holder
};

// A holder's share of a look: copying it counts one more holder.
class ClipLookRef {
public:
    ClipLookRef() = default;
    explicit ClipLookRef(ClipLook& look) noexcept : _look(&look) { ++look.holders; }
    ClipLookRef(const ClipLookRef& other) noexcept : _look(other._look) {
        if (_look) ++_look->holders;
    }
    ClipLookRef& operator=(ClipLookRef other) noexcept {
        std::swap(_look, other._look);
        return *this;
    }
    ~ClipLookRef() { Reset(); }
    // Null when unset.
    const ClipLook* Get() const { return _look; }
    void Reset() noexcept;

private:
    ClipLook* _look = nullptr;
};

// The looks of one scene's players. A look is kept while the table lives, held or not: there are only
// as many as the content has skins and clips, and a crowd's figures change clips all the time (a death
// plays one), which so costs the heap nothing once each look has been seen.
class ClipLooks {
public:
    ClipLooks() = default;
    // Looks still held past the table are freed by their last holder.
    ~ClipLooks();
    ClipLooks(const ClipLooks&) = delete;
    ClipLooks& operator=(const ClipLooks&) = delete;

    // The look of `data` in `skin` playing `clip`; from this table when given one, else one of its own.
    static ClipLookRef Find(ClipLooks* table, const std::shared_ptr<const SkeletonData>& data,
                            const SharedName& skin, const SharedName& clip);
    std::size_t Size() const { return _looks.size(); }

private:
    std::vector<std::unique_ptr<ClipLook>> _looks; // a few: a walk beats a hash
};

} // namespace Engine
