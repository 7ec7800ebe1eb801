/*
 * Draws a simple figure whose pose follows a clip time that is worked out on demand. One number,
 * _origin, holds either the scene clock's reading at clip time 0 or, while the clock isn't
 * driving, the clip time itself. Setting data or a clip, enabling and disabling can all switch
 * between the two meanings, so each reads ClipTime first, makes its change, then hands the time to
 * Rebase. Data, skin and clip are held together in one look, which Show replaces as a whole.
 */
#include "engine/Render/ClipPlayer.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
const std::string& NameOf(const SharedName* name) {
    // Static, so the reference returned for a missing name stays valid after the call.
    static const std::string none;
    return name ? name->Str() : none;
}
} // namespace

// The source's clip time is copied, not its raw _origin: the copy starts with _running false,
// where _origin has to be a plain time.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : ComponentOf(other), _look(other._look), _origin(other.ClipTime()), _alpha(other._alpha),
      _loop(other._loop) {
    HasNoFrameWork();
}

const std::shared_ptr<const SkeletonData>& ClipPlayer::Data() const {
    static const std::shared_ptr<const SkeletonData> none;
    return _look.Get() ? _look.Get()->data : none;
}

const std::string& ClipPlayer::Skin() const {
    return NameOf(_look.Get() ? &_look.Get()->skin : nullptr);
}

const std::string& ClipPlayer::ClipName() const {
    return NameOf(_look.Get() ? &_look.Get()->clip : nullptr);
}

void ClipPlayer::Show(const std::shared_ptr<const SkeletonData>& data, const SharedName& skin,
                      const SharedName& clip) {
    _look = ClipLooks::Find(IsAttached() ? &GetScene().Looks() : nullptr, data, skin, clip);
}

void ClipPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    const float t = ClipTime();
    const ClipLookRef old = _look;
    const ClipLook* l = old.Get();
    Show(data, l ? l->skin : SharedName(), l ? l->clip : SharedName());
    // Runs depends on the look just set, so this must follow Show. If the new data lacks the clip,
    // the time is frozen as it is.
    Rebase(t);
}

SharedName ClipPlayer::Named(std::string_view name) {
    return IsAttached() ? GetScene().Names().Intern(name) : SharedName(name);
}

// The clip stays, and so does its time.
void ClipPlayer::SetSkin(std::string_view skin) {
    const ClipLookRef old = _look;
    const ClipLook* l = old.Get();
    Show(l ? l->data : nullptr, Named(skin), l ? l->clip : SharedName());
}

// The time so far is kept, as the old clip had it.
void ClipPlayer::SetAnimation(std::string_view clip, bool loop) {
    const float t = ClipTime();
    const ClipLookRef old = _look;
    const ClipLook* l = old.Get();
    Show(l ? l->data : nullptr, l ? l->skin : SharedName(), Named(clip));
    // Changed only after ClipTime was read, since wrapping or stopping the old clip depends on it.
    // Call Initialize afterwards to start the new clip from 0.
    _loop = loop;
    Rebase(t);
}

bool ClipPlayer::IsComplete() const {
    const AnimationClip* c = Current();
    // ClipTime holds a one-shot clip at exactly its duration, so >= is met once the end is
    // reached, and still is after disabling.
    return c && !_loop && ClipTime() >= c->duration;
}

float ClipPlayer::ClipTime() const {
    // Past this check Current() can't be null, because Runs includes it.
    if (!Runs()) return float(_origin);
    const AnimationClip* c = Current();
    const double t = GetScene().UpdateClock() - _origin;
    if (!_loop) return std::min(float(t), c->duration);
    // With a duration of 0.5 and 1.2 elapsed, a looping clip reads 0.2 and a one-shot reads 0.5. A
    // zero duration skips fmod, which would give NaN.
    return c->duration > 0 ? float(std::fmod(t, double(c->duration))) : float(t);
}

void ClipPlayer::Rebase(float t) {
    // At clock 10 a time of 0.3 is stored as 9.7, so at clock 10.1 the clip reads 0.4; when not
    // running, 0.3 itself is stored.
    _origin = Runs() ? GetScene().UpdateClock() - double(t) : double(t);
}

void ClipPlayer::OnEnable() {
    const float t = ClipTime();
    // The flag decides how _origin is read, so it flips between reading the time and rebasing.
    _running = true;
    Rebase(t);
}

void ClipPlayer::OnDisable() {
    const float t = ClipTime();
    _running = false;
    Rebase(t);
}

void ClipPlayer::Draw(RenderContext& ctx) const {
    const ClipLook* look = _look.Get();
    if (!look || !look->data || _alpha <= 0) return;
    const AnimationClip* clip = look->current;
    const SkeletonSkin* skin = look->tint;
    const Color tint = (skin ? skin->color : Color::White()).WithAlpha((skin ? skin->color.a : 1) * _alpha);
    const Color dark = Color{tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, tint.a};
    const float h = look->data->height;
    const float phase = clip && clip->duration > 0 ? ClipTime() / clip->duration : 0;

    // Pose: a leg swing while walking; a fall and a squash while dying.
    float swing = 0;
    float fall = 0;
    float squash = 1;
    // One full sine per clip, mirrored between the legs: at phase 0.25 the feet stand at 0.295h
    // either side of the middle, at 0.75 they have crossed by 0.055h.
    if (clip && clip->pose == EClipPose::Walk)
        swing = std::sin(phase * 2 * std::numbers::pi_v<float>) * 0.35f;
    if (clip && clip->pose == EClipPose::Die) {
        const float t = std::clamp(phase, 0.0f, 1.0f);
        fall = clip->fallAngle * t;
        squash = 1 - 0.4f * t;
    }
    // Read from the right: lift the figure so its feet, at -h/2, sit on the origin, squash and
    // turn it there, then put it back. It thus topples about its feet, not its middle.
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
