#pragma once
#include "engine/Render/Renderer2D.h"
#include "engine/Render/SkeletonData.h"

#include <memory>
#include <string>

namespace Engine {

// Plays named clips of a SkeletonData on a simple drawn figure, tinted by the skin, with
// an overall alpha (a tween target). Names not found in the asset leave the figure idle
// (no clip) or untinted (no skin) rather than failing.
// The clip's time is read off the scene's update clock rather than stepped every frame, so a
// crowd of walking figures costs nothing per frame until it is drawn.
class ClipPlayer : public ComponentOf<ClipPlayer, Renderer2D> {
public:
    ClipPlayer() { HasNoFrameWork(); }
    ClipPlayer(const ClipPlayer& other);

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    void SetSkin(std::string skin);
    const std::string& Skin() const { return _skin.Name(); }
    void SetAnimation(std::string clip, bool loop);
    const std::string& ClipName() const { return _clip.Name(); }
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
    // A clip or skin asked for by name: the data's own record when the data has it (looked up when
    // the data or the name changes, not every frame), else a copy of the name. A crowd of figures
    // then carries two pointers each instead of two strings.
    template <class T> class Named {
    public:
        Named() = default;
        Named(const Named& o) : _found(o._found), _missing(o._missing ? Copy(*o._missing) : nullptr) {}
        Named& operator=(const Named&) = delete;
        const T* Found() const { return _found; }
        const std::string& Name() const {
            static const std::string none;
            return _found ? _found->name : _missing ? *_missing : none;
        }
        void Set(std::string name, const T* found) {
            _found = found;
            if (found || name.empty())
                _missing.reset();
            else if (_missing)
                *_missing = std::move(name);
            else
                _missing = Copy(std::move(name));
        }

    private:
        static std::unique_ptr<std::string> Copy(std::string s) {
            return std::make_unique<std::string>(std::move(s));
        }
        const T* _found = nullptr; // in the data, which is immutable and shared
        std::unique_ptr<std::string> _missing;
    };

    // The clip time is `t` now; it runs on from here.
    void Rebase(float t);

    std::shared_ptr<const SkeletonData> _data;
    Named<AnimationClip> _clip;
    Named<SkeletonSkin> _skin;
    bool _loop = true;
    bool _running = false; // live: the scene's clock drives the clip
    float _time = 0;       // the clip time at _since
    double _since = 0;     // the scene's update clock when _time was taken
    float _alpha = 1;
};

} // namespace Engine
