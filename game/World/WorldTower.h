#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"
#include "framework/Ecs/QuibEnt.h"

namespace Engine {
class SceneObject;
}
namespace Game {
struct SpriteAsset;
}
namespace Game::UI::Tower {
class PathCountContainerView;
}

namespace Game::World {

// The view of one tower of a location: body, floor, garrison label, path pips and the point
// where units leave and paths attach. Hovering the pointer moves it to the clickable layer.
class WorldTower final : public Engine::ComponentOf<WorldTower>, public Engine::IPointerHoverHandler {
public:
    struct Parts {
        Engine::ObjectHandle TowerSprite;
        Engine::ObjectHandle AmountUnitsText;
        Engine::ObjectHandle PathCountContainer;
        Engine::ObjectHandle StartEndPoint;
        Engine::ObjectHandle TowerFloor;
        Engine::ObjectHandle Anim; // optional: a clip player that PlayAnim restarts
    };

    WorldTower() = default;
    WorldTower(int towerId, Parts parts) : _towerId(towerId), _parts(parts) {}

    Quib::QuibEnt Entity() const { return _entity; }
    int Id() const { return _towerId; }
    // The object units leave from (a child of the tower).
    Engine::SceneObject& StartEndPoint() const;
    Engine::Vec2 StartEndPointPosition() const;
    Engine::ObjectHandle StartEndPointHandle() const { return _parts.StartEndPoint; }
    Engine::Vec2 Position() const;

    void SetEntity(Quib::QuibEnt entity) { _entity = entity; }
    void SetMaxUnitCount(int count) { _maxUnitCount = count; }
    // "max" from the max count on, else the number.
    void SetUnitsCount(int count);
    // level + 1 pips; callers follow with SetActivePathCount.
    void SetPathCounter(int level);
    void SetActivePathCount(int pathCount);
    void SetTowerSprite(const SpriteAsset* sprite);
    void SetFloor(const SpriteAsset* sprite);
    // Restarts the tower's clip when it has one; nothing otherwise.
    void PlayAnim();

    int MaxUnitCount() const { return _maxUnitCount; }
    const char* LabelText() const;
    UI::Tower::PathCountContainerView* PathCountContainer() const;

    void OnPointerHoverEnter() override;
    void OnPointerHoverExit() override;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::SceneObject* Part(Engine::ObjectHandle h) const;

    int _towerId = 0;
    Parts _parts;
    Quib::QuibEnt _entity;
    int _maxUnitCount = 0;
    Engine::Sprite _spriteScratch; // level changes convert their sprite here, in the room it has
};

} // namespace Game::World
