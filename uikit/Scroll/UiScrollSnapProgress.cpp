/*
 * Moves the mark along the row as the content reaches another snap step, repainting just the
 * picture left and the one entered.
 */
#include "uikit/Scroll/UiScrollSnapProgress.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Image.h"
#include "uikit/Scroll/SnapStep.h"

namespace KestroUiKit::Scroll {

void UiScrollSnapProgress::Setup(Engine::Sprite spriteIdle, Engine::Sprite spriteCurr,
                                 std::vector<Engine::ObjectHandle> stepsImgs) {
    // Nothing is painted here; InitImpl does that, so the pictures have to be set before it runs.
    _spriteIdle = std::move(spriteIdle);
    _spriteCurr = std::move(spriteCurr);
    _stepsImgs = std::move(stepsImgs);
}

void UiScrollSnapProgress::SetSprite(int step, const Engine::Sprite& sprite) const {
    // The step may lie outside the row, such as -1 when the content is pulled far past its start;
    // no picture is then changed.
    if (step < 0 || step >= static_cast<int>(_stepsImgs.size())) return;
    const Engine::SceneObject* o = GetScene().Get(_stepsImgs[static_cast<std::size_t>(step)]);
    if (auto* image = o ? o->GetComponent<Engine::Image>() : nullptr) image->SetSprite(sprite);
}

void UiScrollSnapProgress::InitImpl() {
    for (int i = 0; i < static_cast<int>(_stepsImgs.size()); ++i)
        SetSprite(i, _spriteIdle);
    // Matches the initial _currStep of 0: the call below returns early at step 0 and otherwise
    // moves the mark on from here.
    SetSprite(0, _spriteCurr);
    OnContentPosChanged();
}

void UiScrollSnapProgress::OnContentPosChanged() {
    const UiScrollView* view = Scroll();
    if (!view) return;
    const int step = Detail::SnapStepOf(*view);
    if (step == _currStep) return;
    SetSprite(_currStep, _spriteIdle);
    SetSprite(step, _spriteCurr);
    _currStep = step;
}

void UiScrollSnapProgress::Remap(const Engine::ObjectRemap& remap) {
    for (Engine::ObjectHandle& h : _stepsImgs)
        h = remap(h);
}

} // namespace KestroUiKit::Scroll
