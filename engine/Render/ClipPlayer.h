#pragma once
#include "engine/Render/ClipLooks.h"
#include "engine/Render/Renderer2D.h"
#include "engine/Render/SkeletonData.h"
#include "engine/Scene/SharedName.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Plays named clips of a SkeletonData on a simple drawn figure, tinted by the skin, with
// an overall alpha (a tween target). Names not found in the asset leave the figure idle
// (no clip) or untinted (no skin) rather than failing.
// The clip's time is read off the scene's update clock rather than stepped every frame, so a
// crowd of walking figures costs nothing per frame until it is drawn.
class ClipPlayer final : public ComponentOf<ClipPlayer, Renderer2D> {
public:
    ClipPlayer() { HasNoFrameWork(); }
    ClipPlayer(const ClipPlayer& other);

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const;
    void SetSkin(std::string_view skin);
    const std::string& Skin() const;
    void SetAnimation(std::string_view clip, bool loop);
    const std::string& ClipName() const;
    bool Loop() const { return _loop; }
    // Restarts the current clip from its first frame.
    void Initialize() { Rebase(0); }
    // Advances with the scene's update deltas while the component is live and has a clip: wraps
    // round a looping clip, stops at the end of a one-shot one.
    float ClipTime() const;
    // A one-shot clip that reached its end (false while looping or without a clip).
    bool IsComplete() const;

    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }

    void Draw(RenderContext& ctx) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The clip time is `t` now; it runs on from here.
    void Rebase(float t);
    // The clock drives the clip.
    bool Runs() const { return _running && Current(); }
    const AnimationClip* Current() const { return _look.Get() ? _look.Get()->current : nullptr; }
    // Shared through the scene's names once attached: a crowd plays a few clips in a few skins.
    SharedName Named(std::string_view name);
    void Show(const std::shared_ptr<const SkeletonData>& data, const SharedName& skin,
              const SharedName& clip);

    // Shared through the scene's looks once attached.
    ClipLookRef _look;
    // While the clock drives the clip, the scene's update clock when the clip time was 0; else the
    // clip time.
    double _origin = 0;
    float _alpha = 1;
    bool _loop = true;
    bool _running = false; // live
};

} // namespace Engine
