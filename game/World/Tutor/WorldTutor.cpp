/*
 * Assembles the tutorial's views and plays two looping finger demonstrations, a swipe with a trail
 * and a drag with a path. The tweens move just the finger; Update reads the finger's position each
 * frame and carries the trail, and during a drag the path's end, along with it. Both
 * demonstrations share _currentTween and start by killing what it holds. _isHandlePathPrev is the
 * switch by which the drag's callbacks tell Update to steer the path.
 */
#include "game/World/Tutor/WorldTutor.h"

#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenRunner.h"
#include "game/World/Tutor/WorldFinger.h"
#include "game/World/Tutor/WorldGuidePanel.h"
#include "game/World/WorldPath.h"

namespace Game::World::Tutor {

WorldTutor& WorldTutor::Build(Engine::Scene& scene, Engine::ObjectHandle parent) {
    const Engine::ObjectHandle root = scene.Create("Tutor", parent);
    Parts parts;
    World::WorldPath& path = World::WorldPath::Build(scene, root);
    path.SetColorOneLine({1.f, 1.f, 1.f, 0.9f});
    parts.Path = path.Handle();
    parts.Trail = scene.Create("TrailRemovePath", root);
    auto& trail = scene.Get(parts.Trail)->AddComponent<Engine::TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetWidth(0.22f, 0.f);
    // 55 puts the trail above the bubble's art, which uses 50 to 52, and below the finger, which
    // starts at 60.
    trail.SetSortingOrder(55);
    parts.Finger = WorldFinger::Build(scene, root).Handle();
    parts.GuidePanel = WorldGuidePanel::Build(scene, root).Handle();
    return scene.Get(root)->AddComponent<WorldTutor>(parts);
}

// The finger, path and panel getters dereference without a check, so they may be called only while
// those objects live. The trail is looked up through TrailObject, which can return null.
Tutor::WorldFinger& WorldTutor::WorldFinger() const {
    return *GetScene().Get(_parts.Finger)->GetComponent<Tutor::WorldFinger>();
}

World::WorldPath& WorldTutor::WorldPath() const {
    return *GetScene().Get(_parts.Path)->GetComponent<World::WorldPath>();
}

WorldGuidePanel& WorldTutor::GuidePanel() const {
    return *GetScene().Get(_parts.GuidePanel)->GetComponent<WorldGuidePanel>();
}

Engine::SceneObject& WorldTutor::FingerObject() const {
    return *GetScene().Get(_parts.Finger);
}

Engine::SceneObject* WorldTutor::TrailObject() const {
    return GetScene().Get(_parts.Trail);
}

void WorldTutor::ClearTrail() const {
    if (auto* t = TrailObject())
        if (auto* r = t->GetComponent<Engine::TrailRenderer>()) r->Clear();
}

// The bubble and the trail start switched off here; the finger hides its pictures in its own
// Awake.
void WorldTutor::Awake() {
    if (auto* panel = GetScene().Get(_parts.GuidePanel)) panel->SetActive(false);
    if (auto* trail = TrailObject()) trail->SetActive(false);
}

void WorldTutor::Update() {
    const Engine::Vec2 finger = FingerObject().Position().XY();
    // The trail is moved even while it is switched off, so it is already near the finger when a
    // swipe turns it on.
    if (auto* trail = TrailObject()) trail->SetPosition({finger, 0.f});
    if (_isHandlePathPrev) WorldPath().SetEndPosition(finger);
}

void WorldTutor::SetFingerPos(Engine::Vec2 position) {
    FingerObject().SetPosition({position, 0.f});
}

void WorldTutor::StopAnim() {
    _currentTween.Kill();
}

// The getter returns the fixed `from` and not the finger's present position. A second loop
// therefore starts at `from` again, although the first one left the finger at `to`.
Engine::Tween WorldTutor::MoveFinger(Engine::Vec2 from, Engine::Vec2 to) {
    Engine::Scene& scene = GetScene();
    Engine::Tween move = scene.Tweens().To<Engine::Vec2>(
        [from] { return from; }, [this](Engine::Vec2 p) { SetFingerPos(p); }, to, MoveSeconds);
    move.SetEase(Engine::EEase::InOutQuad);
    return move;
}

// One loop lasts 2.6 s: a wait of 0.1, the move of 1.5 and a pause of 1.
void WorldTutor::FingerDownAndMoveWithTrail(Engine::Vec2 from, Engine::Vec2 to) {
    StopAnim();
    ClearTrail();
    SetFingerPos(from);

    Engine::Scene& scene = GetScene();
    Engine::Sequence seq = scene.Tweens().NewSequence();
    seq.AppendInterval(SwipeWaitSeconds);
    seq.AppendCallback([this] {
        // The trail comes on only if the finger object is active in the hierarchy, so a hidden
        // finger draws no trail.
        if (auto* t = TrailObject()) t->SetActive(FingerObject().ActiveInHierarchy());
        WorldFinger().IsActiveFingerDown(true);
        ClearTrail();
    });
    seq.Append(MoveFinger(from, to));
    seq.AppendCallback([this] {
        WorldFinger().IsActiveFingerDown(false);
        if (auto* t = TrailObject()) t->SetActive(false);
    });
    seq.AppendInterval(PauseSeconds);
    seq.SetLoops(-1);
    seq.SetLink(scene, Handle());
    _currentTween = seq;
}

// One loop lasts 2.5 s: the move of 1.5 and a pause of 1, with no wait in front.
void WorldTutor::FingerDownAndMoveWithPath(Engine::Vec2 from, Engine::Vec2 to) {
    StopAnim();
    SetFingerPos(from);

    Engine::Scene& scene = GetScene();
    Engine::Sequence seq = scene.Tweens().NewSequence();
    seq.AppendCallback([this, from] {
        World::WorldPath& path = WorldPath();
        // Both ends are set before the flag goes up, so Update takes over a path that already has
        // its start.
        path.SetStartPosition(from);
        path.SetEndPosition(FingerObject().Position().XY());
        _isHandlePathPrev = true;
        WorldFinger().IsActiveFingerDown(true);
    });
    seq.Append(MoveFinger(from, to));
    seq.AppendCallback([this] {
        WorldFinger().IsActiveFingerDown(false);
        // With the flag down Update leaves the path alone, and its end stays where the finger
        // lifted during the pause.
        _isHandlePathPrev = false;
    });
    seq.AppendInterval(PauseSeconds);
    seq.SetLoops(-1);
    seq.SetLink(scene, Handle());
    _currentTween = seq;
}

// A handle added to Parts needs its line here too.
void WorldTutor::Remap(const Engine::ObjectRemap& remap) {
    _parts.Finger = remap(_parts.Finger);
    _parts.Path = remap(_parts.Path);
    _parts.GuidePanel = remap(_parts.GuidePanel);
    _parts.Trail = remap(_parts.Trail);
}

} // namespace Game::World::Tutor
