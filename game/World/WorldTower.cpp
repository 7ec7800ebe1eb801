/*
 * Drives one tower's child objects through the handles in `_parts`, looking each part up in the
 * scene again on every call. The setters for label, pips, sprites and clip do nothing when their
 * part or its component is absent, while the start point is required and its absence throws.
 * Hovering only moves the tower between two layers.
 */
#include "game/World/WorldTower.h"

#include "engine/Physics/Layers.h"
#include "engine/Render/ClipPlayer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextMesh.h"
#include "engine/Scene/Scene.h"
#include "game/UI/Tower/PathCountContainerView.h"
#include "game/World/WorldArt.h"
#include "game/World/WorldLayers.h"

#include <stdexcept>
#include <string>

namespace Game::World {

Engine::SceneObject* WorldTower::Part(Engine::ObjectHandle h) const {
    return GetScene().Get(h);
}

Engine::SceneObject& WorldTower::StartEndPoint() const {
    auto* o = Part(_parts.StartEndPoint);
    if (!o) throw std::logic_error("tower view without a start point");
    return *o;
}

Engine::Vec2 WorldTower::StartEndPointPosition() const {
    return StartEndPoint().Position().XY();
}

Engine::Vec2 WorldTower::Position() const {
    return Object().Position().XY();
}

void WorldTower::SetUnitsCount(int count) {
    auto* o = Part(_parts.AmountUnitsText);
    auto* text = o ? o->GetComponent<Engine::TextMesh>() : nullptr;
    if (!text) return;
    // The limit is inclusive: with a maximum of 50, a count of 49 reads "49" and 50 reads "max".
    // The maximum starts at 0, so it has to be set before the first count.
    text->SetText(count >= _maxUnitCount ? std::string("max") : std::to_string(count));
}

const char* WorldTower::LabelText() const {
    auto* o = Part(_parts.AmountUnitsText);
    auto* text = o ? o->GetComponent<Engine::TextMesh>() : nullptr;
    return text ? text->Text().c_str() : "";
}

UI::Tower::PathCountContainerView* WorldTower::PathCountContainer() const {
    auto* o = Part(_parts.PathCountContainer);
    return o ? o->GetComponent<UI::Tower::PathCountContainerView>() : nullptr;
}

void WorldTower::SetPathCounter(int level) {
    auto* pips = PathCountContainer();
    if (!pips) return;
    // Levels count from zero: level 2 wants three pips, so a row of one gains two.
    const int want = level + 1;
    // The second test ends the removal at an empty row when a level below -1 makes `want`
    // negative.
    while (pips->ItemsCount() > want && pips->ItemsCount() > 0)
        pips->RemoveItem();
    while (pips->ItemsCount() < want)
        pips->AddItem();
}

void WorldTower::SetActivePathCount(int pathCount) {
    if (auto* pips = PathCountContainer()) pips->SetActivePathCount(pathCount);
}

void WorldTower::SetTowerSprite(const SpriteAsset* sprite) {
    auto* o = Part(_parts.TowerSprite);
    auto* r = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (r == nullptr) return;
    // Null clears the picture instead of leaving the previous one.
    if (sprite == nullptr) {
        r->SetSprite(std::nullopt);
        return;
    }
    WorldArt::ToSprite(*sprite, _spriteScratch);
    r->SetSprite(_spriteScratch);
}

void WorldTower::SetFloor(const SpriteAsset* sprite) {
    auto* o = Part(_parts.TowerFloor);
    if (auto* r = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr)
        r->SetSprite(sprite ? std::optional(WorldArt::ToSprite(*sprite)) : std::nullopt);
}

void WorldTower::PlayAnim() {
    auto* o = Part(_parts.Anim);
    if (auto* clip = o ? o->GetComponent<Engine::ClipPlayer>() : nullptr) clip->Initialize();
}

void WorldTower::OnPointerHoverEnter() {
    Object().SetLayer(WorldLayers::TowerClickable);
}

void WorldTower::OnPointerHoverExit() {
    Object().SetLayer(WorldLayers::Tower);
}

void WorldTower::Remap(const Engine::ObjectRemap& remap) {
    // A handle missing from this list would keep its old value, so a handle added to Parts must be
    // added here too.
    for (auto* h : {&_parts.TowerSprite, &_parts.AmountUnitsText, &_parts.PathCountContainer,
                    &_parts.StartEndPoint, &_parts.TowerFloor, &_parts.Anim})
        *h = remap(*h);
}

} // namespace Game::World
