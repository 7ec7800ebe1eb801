/*
 * Finds clips and skins by name with a linear scan, and builds a ready-made skeleton with one walk
 * and five falls.
 */
#include "engine/Render/SkeletonData.h"

namespace Engine {

const AnimationClip* SkeletonData::FindClip(std::string_view clip) const {
    // The first match wins, and the pointer is valid only while the vector is left unchanged.
    for (const AnimationClip& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view skin) const {
    for (const SkeletonSkin& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

SkeletonData SkeletonData::Placeholder(std::string name, std::vector<SkeletonSkin> skins, float height) {
    SkeletonData d;
    d.name = std::move(name);
    d.skins = std::move(skins);
    d.height = height;
    // Opposite signs of the last value fall to opposite sides.
    d.clips = {{"walk", 0.5f, EClipPose::Walk, 0},  {"die", 0.5f, EClipPose::Die, 90},
               {"die1", 0.5f, EClipPose::Die, -90}, {"die2", 0.6f, EClipPose::Die, 60},
               {"die3", 0.6f, EClipPose::Die, -60}, {"die4", 0.4f, EClipPose::Die, 180}};
    return d;
}

} // namespace Engine
