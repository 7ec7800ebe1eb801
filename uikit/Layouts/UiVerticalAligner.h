#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Ui/RectTransform.h"

#include <optional>
#include <vector>

namespace KestroUiKit::Layouts {

// Lays the container's children out in a column (y grows upwards) when asked. Children take part while
// their own object is active and they are not ignored.
class UiVerticalAligner : public Engine::ComponentOf<UiVerticalAligner> {
public:
    enum class EMode { Top = 0, Middle = 1, Bot = 2, Fill = 3, Resize = 4 };

    void SetMode(EMode mode) { _mode = mode; }
    void SetSpace(float space) { _space = space; }
    void SetOffsets(float top, float bot) {
        _offsetTop = top;
        _offsetBot = bot;
    }
    // Without one, the aligner's own rectangle is the container.
    void SetContainer(const Engine::RectTransform& rt) {
        _rt = Engine::ComponentRef<Engine::RectTransform>(rt);
    }
    void Ignore(Engine::ObjectHandle child) { _ignoreList.push_back(child); }

    void Align();

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    float AlignTop(Engine::RectTransform& rt, std::optional<float> overrideStartPosY = {},
                   std::optional<float> overrideSpace = {});
    void AlignMiddle(Engine::RectTransform& rt);
    void AlignBot(Engine::RectTransform& rt);
    void AlignFill(Engine::RectTransform& rt);
    void AlignResize(Engine::RectTransform& rt);
    float GetContentHeight(Engine::RectTransform& rt, int& itemsCount);
    static void SetAnchor(Engine::RectTransform& rt, float anchor);
    static void SetPos(Engine::RectTransform& rt, float posY);

    EMode _mode = EMode::Top;
    float _space = 0;
    float _offsetTop = 0;
    float _offsetBot = 0;
    std::vector<Engine::ObjectHandle> _ignoreList;
    Engine::ComponentRef<Engine::RectTransform> _rt;
};

} // namespace KestroUiKit::Layouts
