#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "game/Configs/TemplateUnit.h"

#include <cstdint>
#include <string_view>

namespace Game {
struct SkeletonAsset;
}

namespace Game::World {

// The view of one walking unit: a skeletal figure under the location placeholder.
class WorldUnit final : public Engine::ComponentOf<WorldUnit> {
public:
    WorldUnit() = default;
    explicit WorldUnit(const TemplateUnit& tpl)
        : _fadeDuration(tpl.FadeDuration), _dieAnimType(static_cast<std::uint8_t>(tpl.DeathAnimType)) {}

    // Units sit directly under the placeholder, which stays at the origin, so the local
    // position is the world position; this keeps the per-frame walk free of matrix work.
    Engine::Vec2 Position() const { return PositionOf(Object()); }
    void SetPosition(Engine::Vec2 p) { SetPositionOf(Object(), p); }
    // The same for a unit's object, without looking its view up.
    static Engine::Vec2 PositionOf(const Engine::SceneObject& o) { return o.LocalPosition().XY(); }
    static void SetPositionOf(Engine::SceneObject& o, Engine::Vec2 p) { o.SetLocalPosition({p, 0.f}); }

    void SpawnUnitSkeleton(const SkeletonAsset* data, std::string_view skinName);
    // Faces left when the target lies to the left of the source.
    void SetRotate(Engine::Vec2 source, Engine::Vec2 target);
    // Death clip, a fade to transparent, then the object goes (also when the fade is killed).
    void DestroyUnitWithAnim();
    // Gone at once, without animation.
    void DestroyView();

    EDeathAnimType DeathAnimType() const { return static_cast<EDeathAnimType>(_dieAnimType); }
    float FadeDuration() const { return _fadeDuration; }
    bool IsDying() const { return _isDying; }
    // The running death fade; inactive before DestroyUnitWithAnim and once it has ended.
    Engine::Tween DeathFade() const { return _deathFade.Of(GetScene().Tweens()); }

private:
    // Forty bytes in all, in this order: a crowd's views take the heap's 40-byte blocks. The world
    // (for its skeletons) is found through the object units live under (see WorldUnitsHome).
    float _fadeDuration = 1.f;
    Engine::Tween::Id _deathFade; // in the scene's runner
    std::uint8_t _dieAnimType = static_cast<std::uint8_t>(EDeathAnimType::die);
    bool _isDying = false;
};

// Nothing to do per frame: a crowd of units stays off the scene's update list.
static_assert(Engine::Component::IdleByType<WorldUnit>);

} // namespace Game::World
