#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/SharedName.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
struct SkeletonData;
} // namespace Engine
namespace Game {
class ICtxForWorld;
struct LocLayout;
struct SkeletonAsset;
struct TemplateBullet;
struct TemplateEffect;
struct TemplateRange;
struct TemplateUnit;
} // namespace Game

namespace Game::World {

class WorldLoc;
class WorldTower;
class WorldUnit;
class WorldBullet;
class WorldParticles;
class WorldPathsContainer;
class WorldTrailContainer;
namespace Tutor {
class WorldTutor;
}

// Root of the battle world: the parts that live for the whole run (location placeholder,
// paths and trail containers, the tutorial's views) and the factory of what comes and goes (locations, units,
// bullets, range views). Works without a window: nothing here draws.
class WorldCtx {
public:
    explicit WorldCtx(Engine::Scene& scene);
    ~WorldCtx();
    WorldCtx(const WorldCtx&) = delete;
    WorldCtx& operator=(const WorldCtx&) = delete;

    // Hides the drag preview, then the swipe trail.
    void Init(const ICtxForWorld* ctx = nullptr);

    // The location copy at the origin under the placeholder; every active tower view in it, in
    // hierarchy order. The caller destroys the previous location first.
    std::vector<WorldTower*> SpawnLoc(const LocLayout& layout);
    WorldUnit& SpawnUnit(const TemplateUnit& tpl, Engine::Vec2 position);
    WorldBullet& SpawnBullet(const TemplateBullet& tpl, Engine::Vec2 position);
    // A turret's range view at the tower, one world unit across before scaling.
    Engine::SceneObject& SpawnRange(const TemplateRange& tpl, Engine::Vec2 position);
    void DestroyObject(Engine::ObjectHandle h);
    // A copy of the effect at `position` (no rotation) at the scene's root, playing. Copies made here
    // leave the world once played, to be played again by the next effect of their template.
    WorldParticles& PlayEffect(const TemplateEffect& tpl, Engine::Vec3 position);
    // Copies of each effect made ahead, so that `copies` of them are ready to play (beside those
    // playing), with room for their particles: playing that many more at once costs the heap nothing.
    void ReserveEffects(std::span<const TemplateEffect* const> templates, int copies);
    // Room for each tower's row of pips to hold `pips`, so that the rows growing to that costs the heap
    // nothing.
    void ReservePips(std::span<WorldTower* const> towers, int pips);
    // Room for `count` more bullets in flight at once than there are, so that the first volleys of a
    // battle cost the heap nothing.
    void ReserveBullets(std::size_t count);
    // Room for `count` more units at once than there are, and for about one in ten of them fading out at
    // once: a battle growing to that many costs the heap nothing for their views.
    void ReserveUnits(std::size_t count);

    // The location spawned last, or null (also once it has been destroyed).
    WorldLoc* CurrentLoc() const;
    WorldPathsContainer& PathsContainer() const { return *_pathsContainer; }
    WorldTrailContainer& TrailContainer() const { return *_trailContainer; }
    Tutor::WorldTutor& WorldTutor() const;
    Engine::Scene& Scene() const { return _scene; }
    Engine::ObjectHandle PlaceHolder() const { return _worldLocPlaceHolder; }

    // One engine skeleton per authored asset, shared by every unit that wears it.
    std::shared_ptr<const Engine::SkeletonData> SkeletonFor(const SkeletonAsset& asset);

private:
    Engine::Scene& _scene;
    Engine::ObjectHandle _root;
    Engine::ObjectHandle _worldLocPlaceHolder;
    std::unique_ptr<WorldPathsContainer> _pathsContainer;
    std::unique_ptr<WorldTrailContainer> _trailContainer;
    Engine::ObjectHandle _tutorContainer;
    Engine::ObjectHandle _currentLoc;
    std::map<const SkeletonAsset*, std::shared_ptr<const Engine::SkeletonData>> _skeletons;
    struct Effect {
        const TemplateEffect* Template;
        Engine::ObjectHandle Copy;
    };
    std::vector<Effect> _effects;
    // The copies' places in _effects, so that playing one looks at no other copy. By template, those
    // that went back under _playedEffects, least first (the copy a search in order would find first);
    // those gone, greatest first (the place a search would fill). A place whose copy has changed since
    // is dropped as it comes up.
    struct Ready {
        const TemplateEffect* Template;
        std::shared_ptr<std::vector<std::uint32_t>> Places;
    };
    std::vector<Ready> _ready;
    std::shared_ptr<std::vector<std::uint32_t>> _gone = std::make_shared<std::vector<std::uint32_t>>();
    const std::shared_ptr<std::vector<std::uint32_t>>& ReadyOf(const TemplateEffect& tpl);
    // A copy not yet playing, in the place of the last one gone if there is one.
    WorldParticles& NewCopy(const TemplateEffect& tpl, Engine::Vec3 position);
    std::size_t ReadyCopies(const TemplateEffect& tpl) const;
    Engine::ObjectHandle _playedEffects; // a template root: what is under it is out of the world
    // Held for as long as the world lives: a name that comes and goes with its objects (the last bullet
    // gone, the next one fired) would be freed by the scene's table and taken again from the heap.
    Engine::SharedName _unitName;
    Engine::SharedName _bulletName;
};

} // namespace Game::World
