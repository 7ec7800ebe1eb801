#pragma once
#include "engine/Render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// How the placeholder figure moves in a clip.
enum class EClipPose { Idle, Walk, Die };

struct AnimationClip {
    std::string name;
    float duration = 1;
    EClipPose pose = EClipPose::Idle;
    // For death clips: which way the figure falls, in degrees.
    float fallAngle = 90;
};

struct SkeletonSkin {
    std::string name;
    Color color;
};

// Stand-in for a skeletal animation asset: named clips and skins (skins are tints) for the
// simple figure that ClipPlayer draws.
struct SkeletonData {
    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<SkeletonSkin> skins;
    // Figure height in world units.
    float height = 0.6f;

    const AnimationClip* FindClip(std::string_view clip) const;
    const SkeletonSkin* FindSkin(std::string_view skin) const;
    // "walk" and the death clips "die", "die1" .. "die4", with the given skins.
    static SkeletonData Placeholder(std::string name, std::vector<SkeletonSkin> skins, float height = 0.6f);
};

} // namespace Engine
