#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Layouts/LinearAligner.h"

namespace KestroUiKit::Layouts {

// Lays the container's children out in a column (y grows upwards) when asked. Children take part while
// their own object is active and they are not ignored.
class UiVerticalAligner : public Engine::ComponentOf<UiVerticalAligner> {
public:
    enum class EMode { Top = 0, Middle = 1, Bot = 2, Fill = 3, Resize = 4 };

    void SetMode(EMode mode) { _mode = mode; }
    void SetSpace(float space) { _line.SetSpace(space); }
    void SetOffsets(float top, float bot) { _line.SetOffsets(top, bot); }
    // Without one, the aligner's own rectangle is the container.
    void SetContainer(const Engine::RectTransform& rt) { _line.SetContainer(rt); }
    void Ignore(Engine::ObjectHandle child) { _line.Ignore(child); }

    void Align();

protected:
    void Remap(const Engine::ObjectRemap& remap) override { _line.Remap(remap); }

private:
    EMode _mode = EMode::Top;
    LinearAligner _line{1, false};
};

} // namespace KestroUiKit::Layouts
