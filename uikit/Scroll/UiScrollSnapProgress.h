#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/ObjectRemap.h"
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

#include <vector>

namespace KestroUiKit::Scroll {

// A row of pictures, one per snap step, the current one marked.
class UiScrollSnapProgress final
    : public Engine::ComponentOf<UiScrollSnapProgress, UiScrollViewPeripheralBase> {
public:
    // Scene-set: the two pictures and the objects of the step images (each with an Image).
    void Setup(Engine::Sprite spriteIdle, Engine::Sprite spriteCurr,
               std::vector<Engine::ObjectHandle> stepsImgs);
    int CurrStep() const { return _currStep; }

    void InitImpl() override;
    void OnContentPosChanged() override;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void SetSprite(int step, const Engine::Sprite& sprite) const;

    Engine::Sprite _spriteIdle;
    Engine::Sprite _spriteCurr;
    std::vector<Engine::ObjectHandle> _stepsImgs;
    int _currStep = 0;
};

} // namespace KestroUiKit::Scroll
