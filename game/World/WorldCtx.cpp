/*
 * Creates the battle world's scene objects and holds what they share. The constructor makes the
 * fixed objects, SpawnLoc builds a location from its layout, and the other Spawn methods add
 * single units, bullets and ranges. Effects are pooled: a copy that is ready waits under
 * _playedEffects, PlayEffect brings it back through its place in _effects, and NewCopy makes one
 * when none is ready. The Reserve methods make room in advance, so their component types have to
 * keep step with what the Spawn methods and NewCopy create.
 */
#include "game/World/WorldCtx.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/ClipPlayer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextMesh.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Configs/LocLayout.h"
#include "game/Configs/SkeletonAsset.h"
#include "game/Configs/TemplateBullet.h"
#include "game/Configs/TemplateEffect.h"
#include "game/Configs/TemplateRange.h"
#include "game/Configs/TemplateUnit.h"
#include "game/UI/Tower/PathCountContainerView.h"
#include "game/World/Tutor/WorldTutor.h"
#include "game/World/WorldArt.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldParticles.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldTrailContainer.h"
#include "game/World/WorldUnit.h"
#include "game/World/WorldUnitsHome.h"
#include "uikit/Layouts/UiHorizontalAligner.h"

#include <algorithm>
#include <functional>

namespace Game::World {

namespace {

constexpr Game::Color DefaultPreviewColor{1.f, 1.f, 1.f, 0.9f};
constexpr int LabelSortingOrder = 100;
constexpr Engine::Color LabelOutline{0.05f, 0.05f, 0.08f, 0.9f};
constexpr std::string_view UnitName = "Unit";
constexpr std::string_view BulletName = "Bullet";
// About one unit in ten fades out at once where a battle fights hardest.
constexpr std::size_t DeathFadesShare = 10;

// Gives the object the collider its layout describes. The object's layer must be set before the
// call, because a turned box copies it to its child.
void AddCollider(Engine::Scene& scene, Engine::ObjectHandle obj, const ColliderDesc& desc) {
    Engine::SceneObject* o = scene.Get(obj);
    const Engine::Vec2 offset = WorldArt::ToVec(desc.Offset);
    switch (desc.Shape) {
    case EColliderShape::Circle:
        o->AddComponent<Engine::Collider2D>().SetCircle(desc.Radius, offset);
        break;
    case EColliderShape::Box: {
        // A turned box sits on a child turned by its angle.
        Engine::SceneObject* holder = o;
        if (desc.Angle != 0.f) {
            holder = scene.Get(scene.Create("Box", obj));
            // The child needs the owner's layer, or a query by layer would miss the turned box.
            holder->SetLayer(o->Layer());
            // The offset goes into the child's position, so the box itself is set without one and
            // turns about its own centre.
            holder->SetLocalPosition({offset, 0.f});
            holder->SetLocalRotation(desc.Angle);
            holder->AddComponent<Engine::Collider2D>().SetBox(WorldArt::ToVec(desc.Size));
        } else {
            o->AddComponent<Engine::Collider2D>().SetBox(WorldArt::ToVec(desc.Size), offset);
        }
        break;
    }
    case EColliderShape::Polygon: {
        // The offset is added to every point here, as SetPolygon is given points only.
        std::vector<Engine::Vec2> pts;
        for (const auto& p : desc.Points)
            pts.push_back(WorldArt::ToVec(p) + offset);
        o->AddComponent<Engine::Collider2D>().SetPolygon(pts);
        break;
    }
    case EColliderShape::Edge: {
        // An edge needs two points; with fewer the object gets no collider, and points after the
        // second are ignored.
        if (desc.Points.size() < 2) break;
        o->AddComponent<Engine::Collider2D>().SetEdge(WorldArt::ToVec(desc.Points[0]) + offset,
                                                      WorldArt::ToVec(desc.Points[1]) + offset, desc.Radius);
        break;
    }
    }
}

// The collider stays on the unscaled object, in world units; only the art below it takes the scale,
// so what blocks a path is what the layout says, whatever the sprite is stretched to.
Engine::ObjectHandle MakeObstacle(Engine::Scene& scene, Engine::ObjectHandle parent,
                                  const LayoutObstacle& desc, const char* name) {
    const Engine::ObjectHandle h = scene.Create(name, parent);
    Engine::SceneObject* o = scene.Get(h);
    o->SetLocalPosition({WorldArt::ToVec(desc.Position), 0.f});
    o->SetLayer(WorldLayers::Obstacles);
    // Without a sprite the obstacle is invisible but still gets its collider and blocks.
    if (desc.Sprite) {
        Engine::SceneObject* art = scene.Get(scene.Create("Art", h));
        art->SetLocalScale({desc.Scale.X, desc.Scale.Y, 1.f});
        art->AddComponent<Engine::SpriteRenderer>().SetSprite(WorldArt::ToSprite(*desc.Sprite));
    }
    AddCollider(scene, h, desc.Collider);
    return h;
}

Engine::Sprite Pip(Engine::Color color) {
    Engine::Sprite s;
    s.name = "pip";
    s.shape = Engine::ESpriteShape::Circle;
    s.width = s.height = 18.f;
    s.color = color;
    return s;
}

// Builds one tower as an object with a child for each view: floor, body, unit count, row of path
// pips and the point where paths start and end. The handles are collected in Parts and WorldTower
// is added last, when all of them are filled in.
void MakeTower(Engine::Scene& scene, Engine::ObjectHandle parent, const LayoutTower& desc) {
    const Engine::ObjectHandle h = scene.Create("Tower" + std::to_string(desc.Id), parent);
    scene.Get(h)->SetLocalPosition({WorldArt::ToVec(desc.Position), 0.f});
    scene.Get(h)->SetLayer(WorldLayers::Tower);
    AddCollider(scene, h, desc.Collider);

    WorldTower::Parts parts;
    parts.TowerFloor = scene.Create("Floor", h);
    // The floor and the body get renderers without a sprite; this function does not choose their
    // pictures.
    scene.Get(parts.TowerFloor)->AddComponent<Engine::SpriteRenderer>().SetSortingOrder(-1);
    parts.TowerSprite = scene.Create("Body", h);
    scene.Get(parts.TowerSprite)->AddComponent<Engine::SpriteRenderer>();
    parts.AmountUnitsText = scene.Create("UnitsText", h);
    scene.Get(parts.AmountUnitsText)->SetLocalPosition({0.f, 0.9f, 0.f});
    auto& label = scene.Get(parts.AmountUnitsText)->AddComponent<Engine::TextMesh>();
    label.SetFontSize(0.4f);
    // Over the units and paths that crowd a tower, white on a dark rim to read on every ground.
    label.SetSortingOrder(LabelSortingOrder);
    label.SetColor(Engine::Color::White());
    label.SetOutline(LabelOutline, 0.035f);
    parts.PathCountContainer = scene.Create("PathCount", h);
    Engine::SceneObject& pips = *scene.Get(parts.PathCountContainer);
    pips.SetLocalPosition({0.f, -1.1f, 0.f});
    pips.AddComponent<Engine::Canvas>().SetMode(Engine::ECanvasMode::WorldSpace);
    // This canvas is not scaled down as the guide bubble's is, so its size, the gap between pips
    // and the pip size are given in world units.
    pips.AddComponent<Engine::RectTransform>().SetSizeDelta({1.4f, 0.3f});
    auto& row = pips.AddComponent<KestroUiKit::Layouts::UiHorizontalAligner>();
    row.SetMode(KestroUiKit::Layouts::UiHorizontalAligner::EMode::Middle);
    row.SetSpace(0.07f);
    pips.AddComponent<UI::Tower::PathCountContainerView>(Pip(Engine::Color{1.f, 0.85f, 0.2f, 1.f}),
                                                         Pip(Engine::Color{0.4f, 0.4f, 0.4f, 1.f}),
                                                         Engine::Vec2{0.18f, 0.18f});
    parts.StartEndPoint = scene.Create("StartEndPoint", h);
    // A local position, so the layout gives this point relative to the tower's centre.
    scene.Get(parts.StartEndPoint)->SetLocalPosition({WorldArt::ToVec(desc.StartEndPoint), 0.f});
    scene.Get(h)->AddComponent<WorldTower>(desc.Id, parts);
}

} // namespace

// The layers are defined before anything that uses them is spawned. WorldUnitsHome receives *this
// while the path, trail and tutorial members are still unset, so its constructor must not reach
// for them.
WorldCtx::WorldCtx(Engine::Scene& scene)
    : _scene(scene), _root(scene.Create("World")), _worldLocPlaceHolder(scene.Create("WorldLocPlaceHolder")),
      _playedEffects(scene.CreateTemplate("PlayedEffects")), _unitName(scene.Names().Intern(UnitName)),
      _bulletName(scene.Names().Intern(BulletName)) {
    WorldLayers::Define(scene.LayerNames());
    scene.Get(_worldLocPlaceHolder)->AddComponent<WorldUnitsHome>(*this);
    _pathsContainer = std::make_unique<WorldPathsContainer>(scene, _root, DefaultPreviewColor);
    _trailContainer = std::make_unique<WorldTrailContainer>(scene, _root);
    _tutorContainer = Tutor::WorldTutor::Build(scene, _root).Handle();
}

// Defined here because the unique_ptr members can be destroyed only where the types they own are
// complete.
WorldCtx::~WorldCtx() = default;

void WorldCtx::Init(const ICtxForWorld*) {
    _pathsContainer->HidePreview();
    _trailContainer->HideTrail();
}

// Builds the location's whole tree, then adds WorldLoc to its root and returns the towers found
// under it. An earlier location is not destroyed here; _currentLoc simply moves on to the new one.
std::vector<WorldTower*> WorldCtx::SpawnLoc(const LocLayout& layout) {
    const Engine::ObjectHandle loc = _scene.Create("Loc_" + layout.Id, _worldLocPlaceHolder);
    Engine::ObjectHandle bg;
    // A layout without a background leaves `bg` an empty handle, and WorldLoc is given that.
    if (layout.Background) {
        bg = _scene.Create("Background", loc);
        auto& r = _scene.Get(bg)->AddComponent<Engine::SpriteRenderer>();
        r.SetSprite(WorldArt::ToSprite(*layout.Background));
        r.SetSortingOrder(-100);
        _scene.Get(bg)->SetLocalPosition({0.f, 0.f, 10.f});
    }
    for (const auto& o : layout.Obstacles)
        MakeObstacle(_scene, loc, o, "Obstacle");
    std::vector<Engine::ObjectHandle> tutorObs;
    // These are kept by handle, apart from the plain obstacles, so that WorldLoc can address them
    // later.
    for (const auto& o : layout.TutorObstacles)
        tutorObs.push_back(MakeObstacle(_scene, loc, o, "TutorObstacle"));
    for (const auto& t : layout.Towers)
        MakeTower(_scene, loc, t);

    auto& worldLoc = _scene.Get(loc)->AddComponent<WorldLoc>(bg, std::move(tutorObs));
    _currentLoc = loc;
    // Called once the background exists and WorldLoc holds its handle.
    worldLoc.UpdateScreen();

    std::vector<WorldTower*> towers;
    _scene.FindIn<WorldTower>(loc, towers, false);
    return towers;
}

WorldUnit& WorldCtx::SpawnUnit(const TemplateUnit& tpl, Engine::Vec2 position) {
    const Engine::ObjectHandle h = _scene.Create(UnitName, _worldLocPlaceHolder);
    Engine::SceneObject* o = _scene.Get(h);
    o->SetLocalPosition({position, 0.f});
    o->SetLocalScale({tpl.Scale, tpl.Scale, 1.f});
    // ClipPlayer is added first, so it is already on the object when WorldUnit is constructed.
    o->AddComponent<Engine::ClipPlayer>();
    return o->AddComponent<WorldUnit>(tpl);
}

WorldBullet& WorldCtx::SpawnBullet(const TemplateBullet& tpl, Engine::Vec2 position) {
    const Engine::ObjectHandle h = _scene.Create(BulletName);
    Engine::SceneObject* o = _scene.Get(h);
    o->SetPosition({position, 0.f});
    // A template without a sprite gives a bullet without a renderer, on which
    // WorldBullet::SetColor does nothing.
    if (tpl.Sprite) o->AddComponent<Engine::SpriteRenderer>().SetSprite(WorldArt::ToSprite(*tpl.Sprite));
    return o->AddComponent<WorldBullet>();
}

Engine::SceneObject& WorldCtx::SpawnRange(const TemplateRange& tpl, Engine::Vec2 position) {
    const Engine::ObjectHandle h = _scene.Create("AttackRange", _worldLocPlaceHolder);
    Engine::SceneObject* o = _scene.Get(h);
    o->SetLocalPosition({position, 0.f});
    if (tpl.Sprite) {
        Engine::Sprite s = WorldArt::ToSprite(*tpl.Sprite);
        // One world unit across before the range scales it.
        s.pixelsPerUnit = s.width > 0.f ? s.width : 100.f;
        o->AddComponent<Engine::SpriteRenderer>().SetSprite(s);
    }
    return *o;
}

// The reserved types are those SpawnBullet adds. A component added there needs a line here as
// well.
void WorldCtx::ReserveBullets(std::size_t count) {
    _scene.ReserveComponents<Engine::SpriteRenderer>(count);
    _scene.ReserveComponents<WorldBullet>(count);
    _scene.ReserveLive(count, 0);
    _scene.ReserveFrees(count);
}

void WorldCtx::ReserveUnits(std::size_t count) {
    _scene.ReserveComponents<Engine::ClipPlayer>(count);
    _scene.ReserveComponents<WorldUnit>(count);
    _scene.ReserveChildren(_worldLocPlaceHolder, count);
    // The division rounds down: 200 units reserve room for 20 fades, and fewer than 10 reserve
    // none.
    _scene.Tweens().Reserve<Engine::ClipPlayer, float>(count / DeathFadesShare);
}

void WorldCtx::DestroyObject(Engine::ObjectHandle h) {
    _scene.Destroy(h);
}

// Finds the template's list of ready places by the template's address and adds an empty one at
// first use. NewCopy shares the list with the copies, hence the shared_ptr. The reference points
// into _ready, so do not hold it across a call for a template that is not there yet.
const std::shared_ptr<std::vector<std::uint32_t>>& WorldCtx::ReadyOf(const TemplateEffect& tpl) {
    for (Ready& r : _ready)
        if (r.Template == &tpl) return r.Places;
    _ready.push_back({&tpl, std::make_shared<std::vector<std::uint32_t>>()});
    return _ready.back().Places;
}

// Plays a waiting copy of the template if there is one, otherwise a new one. The list is only a
// hint about which places are ready, so each entry is checked against the scene before it is used,
// and entries that fail are dropped.
WorldParticles& WorldCtx::PlayEffect(const TemplateEffect& tpl, Engine::Vec3 position) {
    // The first copy of the template, in the list's order, back under _playedEffects.
    const std::shared_ptr<std::vector<std::uint32_t>>& ready = ReadyOf(tpl);
    while (!ready->empty()) {
        // std::greater makes this a min-heap, so the smallest place comes out first: of 4, 2 and 7
        // it is 2. Whoever adds a place must push it with the same comparison.
        std::pop_heap(ready->begin(), ready->end(), std::greater<>{});
        const std::uint32_t place = ready->back();
        ready->pop_back();
        // The place may have been given to another template since it was listed.
        if (place >= _effects.size() || _effects[place].Template != &tpl) continue;
        Engine::SceneObject* o = _scene.Get(_effects[place].Copy);
        // A copy that is gone or already playing is skipped. If place 2 is listed twice, the first
        // entry takes the copy out from under _playedEffects and the second fails here.
        if (o == nullptr || o->Parent() != _playedEffects) continue;
        // Back last among the roots, where a new copy would be.
        o->SetParent({}, false);
        o->SetPosition(position);
        auto& fx = *o->GetComponent<WorldParticles>();
        fx.PlayEffects();
        return fx;
    }
    WorldParticles& fx = NewCopy(tpl, position);
    fx.PlayEffects();
    return fx;
}

// Makes a copy, registers it in _effects and gives it the lists it shares with this class. It does
// not start playing: PlayEffect plays it, ReserveEffects parks it.
WorldParticles& WorldCtx::NewCopy(const TemplateEffect& tpl, Engine::Vec3 position) {
    // In the place of the last one gone if there is one.
    std::size_t place = _effects.size();
    while (!_gone->empty()) {
        // No comparison is passed, so unlike the ready lists this is a max-heap: with places 1 and
        // 3 vacant, 3 is filled first.
        std::pop_heap(_gone->begin(), _gone->end());
        const std::uint32_t p = _gone->back();
        _gone->pop_back();
        // A listed place counts as vacant only if its copy no longer exists, since it may have
        // been filled again after it was listed.
        if (p < _effects.size() && !_scene.Exists(_effects[p].Copy)) {
            place = p;
            break;
        }
    }
    auto& fx = WorldParticles::Spawn(_scene, tpl, position);
    fx.SetPlayedParent(_playedEffects);
    // The copy is told its index in _effects. Entries are therefore overwritten in place and never
    // erased or reordered; moving one would make the copies and both kinds of list point at the
    // wrong effect.
    fx.SetPlaceLists(ReadyOf(tpl), _gone, static_cast<std::uint32_t>(place));
    if (place == _effects.size())
        _effects.push_back({&tpl, fx.Handle()});
    else
        _effects[place] = {&tpl, fx.Handle()};
    return fx;
}

// Counts by the copies' real state and not by the length of the ready list, which can hold
// outdated or repeated entries.
std::size_t WorldCtx::ReadyCopies(const TemplateEffect& tpl) const {
    return static_cast<std::size_t>(std::count_if(_effects.begin(), _effects.end(), [&](const Effect& e) {
        const Engine::SceneObject* o = _scene.Get(e.Copy);
        return e.Template == &tpl && o != nullptr && o->Parent() == _playedEffects;
    }));
}

// Tops each template up to `copies` ready copies and reserves what they need first. With 5 wanted
// and 2 ready, 3 are made, and a template of 4 bursts then needs 12 particle systems. With 7 ready
// the min keeps the unsigned subtraction at 0, and none are removed.
void WorldCtx::ReserveEffects(std::span<const TemplateEffect* const> templates, int copies) {
    if (copies <= 0) return;
    const auto want = static_cast<std::size_t>(copies);
    // A template's copies are counted anew each time: making another's leaves them as they are.
    const auto missingOf = [&](const TemplateEffect& tpl) { return want - std::min(want, ReadyCopies(tpl)); };
    std::size_t effects = 0;
    std::size_t bursts = 0;
    // The totals come first so that each component type is reserved once for all templates. A
    // template listed twice is counted twice here, which only reserves too much; the last loop
    // counts again before it makes copies.
    for (const TemplateEffect* tpl : templates) {
        effects += missingOf(*tpl);
        bursts += missingOf(*tpl) * tpl->Particles.size();
    }
    if (effects == 0) return;
    std::vector<Engine::Scene::MemoryBlocks> memory;
    for (const TemplateEffect* tpl : templates) {
        const std::size_t n = missingOf(*tpl);
        const std::size_t own = tpl->Particles.size();
        // Each copy has one child per burst, so n copies need n child lists of that length.
        _scene.ReserveChildLists(n, own);
        const auto& ready = ReadyOf(*tpl);
        // Room for the new places, on top of those already listed.
        ready->reserve(ready->size() + n);
        memory.push_back({own * sizeof(Engine::ObjectHandle), alignof(Engine::ObjectHandle), n});
        // Their first play takes its particles from here.
        for (const ParticleBurstDesc& burst : tpl->Particles)
            memory.push_back(Engine::ParticleSystem::MemoryFor(burst.Count, n));
    }
    _scene.ReserveComponents<WorldParticles>(effects);
    _scene.ReserveComponents<Engine::ParticleSystem>(bursts);
    _scene.ReserveMemory(memory);
    _scene.ReserveChildren(_playedEffects, effects);
    _scene.ReserveLive(effects, effects + bursts);
    // An upper bound, as NewCopy may put some copies into vacated places instead of at the end.
    _effects.reserve(_effects.size() + effects);
    // Made now, while the spare child lists are theirs: objects made later (a path's lines) take
    // what is spare first.
    for (const TemplateEffect* tpl : templates)
        for (std::size_t n = missingOf(*tpl); n > 0; --n)
            NewCopy(*tpl, {}).Park();
}

// Asks each row to make room for `pips` and adds up the counts they return, to reserve a
// RectTransform and an Image for each. Null towers and towers without a row add nothing there, but
// still count in the room for frees: 10 towers with 3 pips give 30. A negative count is taken as 0
// in that product.
void WorldCtx::ReservePips(std::span<WorldTower* const> towers, int pips) {
    std::size_t more = 0;
    for (WorldTower* t : towers)
        if (auto* row = t ? t->PathCountContainer() : nullptr)
            more += static_cast<std::size_t>(row->Reserve(pips));
    _scene.ReserveComponents<Engine::RectTransform>(more);
    _scene.ReserveComponents<Engine::Image>(more);
    // A capture drops a row's pips all at once, and towers fall in the same frame.
    _scene.ReserveFrees(towers.size() * static_cast<std::size_t>(std::max(pips, 0)));
}

// Dereferenced without a check, so the tutorial object has to live as long as this is called.
Tutor::WorldTutor& WorldCtx::WorldTutor() const {
    return *_scene.Get(_tutorContainer)->GetComponent<Tutor::WorldTutor>();
}

// Null before the first SpawnLoc and again once the location's object is gone.
WorldLoc* WorldCtx::CurrentLoc() const {
    auto* o = _scene.Get(_currentLoc);
    return o ? o->GetComponent<WorldLoc>() : nullptr;
}

// Converts an asset at its first request and hands out the same data afterwards. The key is the
// asset's address, so the asset must stay where it is, and changes made to it after the first call
// are not picked up.
std::shared_ptr<const Engine::SkeletonData> WorldCtx::SkeletonFor(const SkeletonAsset& asset) {
    auto it = _skeletons.find(&asset);
    if (it == _skeletons.end())
        it = _skeletons
                 .emplace(&asset, std::make_shared<const Engine::SkeletonData>(WorldArt::ToSkeleton(asset)))
                 .first;
    return it->second;
}

} // namespace Game::World
