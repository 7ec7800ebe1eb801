/*
 * Dresses, turns and ends one unit's figure through the clip player and scale of its own object.
 * Spawning asks the world for the skeleton through a component on the parent object, so the unit
 * must already sit under that parent. Death hands the object to a fade that destroys it at the
 * end.
 */
#include "game/World/WorldUnit.h"

#include "engine/Render/ClipPlayer.h"
#include "engine/Scene/Scene.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldUnitsHome.h"

#include <cmath>
#include <string>

namespace Game::World {

void WorldUnit::SpawnUnitSkeleton(const SkeletonAsset* data, std::string_view skinName) {
    auto* clip = Object().GetComponent<Engine::ClipPlayer>();
    if (!clip) return;
    const Engine::SceneObject* home = GetScene().Get(Object().Parent());
    const auto* units = home ? home->GetComponent<WorldUnitsHome>() : nullptr;
    if (units && data) clip->SetSkeletonData(units->World().SkeletonFor(*data));
    clip->SetSkin(skinName);
    clip->SetAnimation("walk", true);
    clip->Initialize();
}

void WorldUnit::SetRotate(Engine::Vec2 source, Engine::Vec2 target) {
    if (source.x <= target.x) return;
    Engine::Vec3 s = Object().LocalScale();
    // Negating the absolute value makes repeated calls harmless: 1.5 and -1.5 both give -1.5,
    // where a plain sign change would flip the figure back.
    s.x = -std::fabs(s.x);
    Object().SetLocalScale(s);
}

void WorldUnit::DestroyUnitWithAnim() {
    // A second call would restart the clip and start another fade.
    if (_isDying) return;
    _isDying = true;
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    auto* clip = Object().GetComponent<Engine::ClipPlayer>();
    if (!clip) {
        scene.Destroy(self);
        return;
    }
    clip->SetAnimation(DeathAnimNames[_dieAnimType], false);
    clip->Initialize();
    // The fade reaches the figure without a look at the object, and keeps no callback: a crowd dies at
    // once in a battle.
    _deathFade = scene.Tweens()
                     .To(*clip, &Engine::ClipPlayer::Alpha, &Engine::ClipPlayer::SetAlpha, 0.f, _fadeDuration)
                     .SetLink(scene, self)
                     .DestroyAtEnd(scene, self);
}

void WorldUnit::DestroyView() {
    GetScene().Destroy(Handle());
}

} // namespace Game::World
