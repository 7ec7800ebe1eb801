/*
 * Answers world-space and activity questions by walking up the parent handles, which the scene
 * resolves; a handle that resolves to null ends the walk as the root. No world value is cached
 * here, so each query costs time in proportion to depth. World setters convert to parent-relative
 * values and store only those. Reparenting, naming and liveness updates are handed to the scene.
 */
#include "engine/Scene/SceneObject.h"

#include "engine/Scene/Scene.h"

namespace Engine {

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = _scene->Get(o->_parent)) {
        if (!o->_activeSelf || o->_template || !o->_alive) return false;
    }
    return true;
}

bool SceneObject::IsTemplate() const {
    for (const SceneObject* o = this; o; o = _scene->Get(o->_parent))
        if (o->_template) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Runs after the flag is stored and only on a real change.
    _scene->RefreshLive(_handle);
}

void SceneObject::SetName(std::string_view name) {
    _name = _scene->_names.Intern(name);
}

void SceneObject::SetParent(ObjectHandle parent, bool worldPositionStays) {
    _scene->Reparent(*this, parent, worldPositionStays);
}

Affine2 SceneObject::LocalToWorld() const {
    const Affine2 local = Affine2::Trs(LocalPosition().XY(), _localRotation, {_localScale.x, _localScale.y});
    const SceneObject* p = _scene->Get(_parent);
    // The order matters: a point goes through the local transform first, then the parent's.
    return p ? p->LocalToWorld() * local : local;
}

namespace {
// The world z alone, summed from the root down as Position sums it, without the matrices.
float WorldZ(const SceneObject& o) {
    const SceneObject* p = o.GetScene().Get(o.Parent());
    return p ? WorldZ(*p) + o.LocalPosition().z : o.LocalPosition().z;
}
} // namespace

Vec3 SceneObject::Position() const {
    const SceneObject* p = _scene->Get(_parent);
    const Vec3 lp = LocalPosition();
    if (!p) return lp;
    // The object's own rotation and scale play no part in where it stands; only its ancestors' do.
    const Vec2 xy = p->LocalToWorld().Apply(lp.XY());
    return {xy, WorldZ(*p) + lp.z};
}

void SceneObject::SetPosition(Vec3 world) {
    const SceneObject* p = _scene->Get(_parent);
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vec2 local;
    // A parent with a zero x or y scale has no inverse; keep the offset from it then.
    if (!p->LocalToWorld().TryInvertPoint(world.XY(), local)) local = world.XY() - p->Position().XY();
    // Z is a plain offset: world 5 under a parent at 2 stores 3.
    SetLocalPosition({local, world.z - p->Position().z});
}

float SceneObject::Rotation() const {
    const SceneObject* p = _scene->Get(_parent);
    return p ? p->Rotation() + _localRotation : _localRotation;
}

void SceneObject::SetRotation(float degrees) {
    const SceneObject* p = _scene->Get(_parent);
    // Inverse of the sum in Rotation: 90 wanted under a parent at 30 stores 60. The result is not
    // wrapped to a range.
    _localRotation = p ? degrees - p->Rotation() : degrees;
}

Vec2 SceneObject::LossyScale() const {
    const SceneObject* p = _scene->Get(_parent);
    const Vec2 own{_localScale.x, _localScale.y};
    if (!p) return own;
    const Vec2 ps = p->LossyScale();
    return {ps.x * own.x, ps.y * own.y};
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    // Taken before the move, which leaves c null; the component itself stays at the same address.
    Component& ref = *c;
    _components.push_back(std::move(c));
    _scene->OnAttached(*this, ref);
}

} // namespace Engine
