#include "engine/Render/ClipPlayer.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : ComponentOf(other), _data(other._data), _skin(other._skin), _clip(other._clip),
      _current(other._current), _tint(other._tint), _time(other.ClipTime()), _alpha(other._alpha),
      _loop(other._loop) {
    HasNoFrameWork();
}

void ClipPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    const float t = ClipTime();
    _data = std::move(data);
    _current = _data ? _data->FindClip(_clip.Str()) : nullptr;
    _tint = _data ? _data->FindSkin(_skin.Str()) : nullptr;
    Rebase(t);
}

SharedName ClipPlayer::Named(std::string_view name) {
    return IsAttached() ? GetScene().Names().Intern(name) : SharedName(name);
}

void ClipPlayer::SetSkin(std::string_view skin) {
    _skin = Named(skin);
    _tint = _data ? _data->FindSkin(_skin.Str()) : nullptr;
}

// The time so far is kept, as the old clip had it.
void ClipPlayer::SetAnimation(std::string_view clip, bool loop) {
    const float t = ClipTime();
    _clip = Named(clip);
    _loop = loop;
    _current = _data ? _data->FindClip(_clip.Str()) : nullptr;
    Rebase(t);
}

bool ClipPlayer::IsComplete() const {
    const AnimationClip* c = _current;
    return c && !_loop && ClipTime() >= c->duration;
}

float ClipPlayer::ClipTime() const {
    const AnimationClip* c = _current;
    if (!c || !_running) return _time;
    const double t = double(_time) + (GetScene().UpdateClock() - _since);
    if (!_loop) return std::min(float(t), c->duration);
    return c->duration > 0 ? float(std::fmod(t, double(c->duration))) : float(t);
}

void ClipPlayer::Rebase(float t) {
    _time = t;
    if (IsAttached()) _since = GetScene().UpdateClock();
}

void ClipPlayer::OnEnable() {
    _running = true;
    Rebase(_time);
}

void ClipPlayer::OnDisable() {
    Rebase(ClipTime());
    _running = false;
}

void ClipPlayer::Draw(RenderContext& ctx) const {
    if (!_data || _alpha <= 0) return;
    const AnimationClip* clip = _current;
    const SkeletonSkin* skin = _tint;
    const Color tint = (skin ? skin->color : Color::White()).WithAlpha((skin ? skin->color.a : 1) * _alpha);
    const Color dark = Color{tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, tint.a};
    const float h = _data->height;
    const float phase = clip && clip->duration > 0 ? ClipTime() / clip->duration : 0;

    // Pose: a leg swing while walking; a fall and a squash while dying.
    float swing = 0;
    float fall = 0;
    float squash = 1;
    if (clip && clip->pose == EClipPose::Walk)
        swing = std::sin(phase * 2 * std::numbers::pi_v<float>) * 0.35f;
    if (clip && clip->pose == EClipPose::Die) {
        const float t = std::clamp(phase, 0.0f, 1.0f);
        fall = clip->fallAngle * t;
        squash = 1 - 0.4f * t;
    }
    const Affine2 model = Object().LocalToWorld() * Affine2::Trs({0, -h * 0.5f}, fall, {1, squash}) *
                          Affine2::Trs({0, h * 0.5f}, 0, {1, 1});
    Painter& p = ctx.painter;
    const float legW = h * 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 hip{side * h * 0.12f, -h * 0.15f};
        const Vec2 foot = hip + Vec2{side * swing * h * 0.5f, -h * 0.35f};
        p.Segment(model, hip, foot, legW, dark, dark);
    }
    p.Circle(model, {0, 0}, h * 0.25f, tint, 20);
    p.Circle(model, {0, h * 0.33f}, h * 0.14f, tint, 16);
    p.Circle(model, {h * 0.06f, h * 0.36f}, h * 0.035f, dark, 8); // an eye: shows which way it faces
}

} // namespace Engine
