#include "uikit/Layouts/UiHorizontalAligner.h"

#include "uikit/Layouts/LayoutChildren.h"

namespace KestroUiKit::Layouts {

void UiHorizontalAligner::Align() {
    Engine::RectTransform& rt = Detail::Container(_rt, *this);
    switch (_mode) {
    case EMode::Left:
        AlignLeft(rt);
        break;
    case EMode::Middle:
        AlignMiddle(rt);
        break;
    case EMode::Right:
        AlignRight(rt);
        break;
    case EMode::Fill:
        AlignFill(rt);
        break;
    case EMode::Resize:
        AlignResize(rt);
        break;
    }
}

float UiHorizontalAligner::AlignLeft(Engine::RectTransform& rt, std::optional<float> overrideStartPosX,
                                     std::optional<float> overrideSpace) {
    float x = overrideStartPosX.value_or(_offsetLeft);
    const float gap = overrideSpace.value_or(_space);
    bool any = false;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        SetAnchor(child, 0);
        const float width = child.Size().x;
        const float pivot = child.Pivot().x;
        x += pivot * width;
        SetPos(child, x);
        x += gap + (1 - pivot) * width;
        any = true;
    });
    if (any) x -= gap;
    return x + _offsetRight;
}

void UiHorizontalAligner::AlignMiddle(Engine::RectTransform& rt) {
    int count = 0;
    const float content = GetContentWidth(rt, count);
    // The content block counts both offsets; the children start after the left one, so equal offsets
    // leave the row truly centred.
    AlignLeft(rt, (rt.Size().x - content) / 2 + _offsetLeft);
}

void UiHorizontalAligner::AlignRight(Engine::RectTransform& rt) {
    // Mirror of Left from the right edge: the part right of the pivot comes first, so children of any
    // pivot end up flush and inside the container.
    float x = -_offsetRight;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        SetAnchor(child, 1);
        const float width = child.Size().x;
        const float pivot = child.Pivot().x;
        x -= (1 - pivot) * width;
        SetPos(child, x);
        x -= _space + pivot * width;
    });
}

void UiHorizontalAligner::AlignFill(Engine::RectTransform& rt) {
    int count = 0;
    const float content = GetContentWidth(rt, count);
    // The content already holds one space per gap: the leftover is shared on top of it, so the last
    // child ends at the right offset whatever the space.
    const float gap = count < 2 ? 0 : _space + (rt.Size().x - content) / static_cast<float>(count - 1);
    AlignLeft(rt, std::nullopt, gap);
}

void UiHorizontalAligner::AlignResize(Engine::RectTransform& rt) {
    const float width = AlignLeft(rt);
    rt.SetSizeDelta({width, rt.SizeDelta().y});
}

float UiHorizontalAligner::GetContentWidth(Engine::RectTransform& rt, int& itemsCount) {
    itemsCount = 0;
    float width = 0;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        width += child.Size().x + _space;
        ++itemsCount;
    });
    if (itemsCount == 0) return 0;
    return width - _space + _offsetLeft + _offsetRight;
}

void UiHorizontalAligner::SetAnchor(Engine::RectTransform& rt, float anchor) {
    rt.SetAnchorMin({anchor, rt.AnchorMin().y});
    rt.SetAnchorMax({anchor, rt.AnchorMax().y});
}

void UiHorizontalAligner::SetPos(Engine::RectTransform& rt, float posX) {
    rt.SetAnchoredPosition({posX, rt.AnchoredPosition().y});
}

void UiHorizontalAligner::Remap(const Engine::ObjectRemap& remap) {
    Detail::RemapAll(_rt, _ignoreList, remap);
}

} // namespace KestroUiKit::Layouts
