#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Image;
}

namespace KestroUiKit::Animations {

// A light sweep across its object's image, driven every frame in game time through the image
// material's "_FlarePosition" (from -0.5 to 1.5 over a sweep).
class UiFlareAnim : public Engine::ComponentOf<UiFlareAnim> {
public:
    static constexpr const char* PositionProperty = "_FlarePosition";

    // With it set, the image takes its own copy of its material on first use, so images sharing a
    // material sweep independently.
    void SetCopyMaterial(bool isCopyMaterial) { _isCopyMaterial = isCopyMaterial; }
    bool IsRightToLeft = false;

    // Ignored while a sweep is going.
    void LaunchOnce(float duration);
    // Always (re)starts; after each sweep the next begins `interval` seconds later.
    void LaunchInfinite(float duration, float interval);
    // Stops at once between sweeps; a running sweep finishes first.
    void StopInfinite();
    void ForceReset();

    bool IsGoing() const { return _isGoing; }

protected:
    void Update() override;

private:
    Engine::Image* GetImage();
    void SetPosition(float p);

    bool _isCopyMaterial = false;
    bool _isGoing = false;
    bool _isInfinite = false;
    float _startTime = 0;
    float _duration = 0;
    float _interval = 0;
    bool _imageFetched = false;
};

} // namespace KestroUiKit::Animations
