#include "uikit/Layouts/UiVerticalAligner.h"

#include "uikit/Layouts/LayoutChildren.h"

#include <cmath>

namespace KestroUiKit::Layouts {

void UiVerticalAligner::Align() {
    Engine::RectTransform& rt = Detail::Container(_rt, *this);
    switch (_mode) {
    case EMode::Top:
        AlignTop(rt);
        break;
    case EMode::Middle:
        AlignMiddle(rt);
        break;
    case EMode::Bot:
        AlignBot(rt);
        break;
    case EMode::Fill:
        AlignFill(rt);
        break;
    case EMode::Resize:
        AlignResize(rt);
        break;
    }
}

float UiVerticalAligner::AlignTop(Engine::RectTransform& rt, std::optional<float> overrideStartPosY,
                                  std::optional<float> overrideSpace) {
    float y = overrideStartPosY.value_or(-_offsetTop);
    const float gap = overrideSpace.value_or(_space);
    bool any = false;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        SetAnchor(child, 1);
        const float height = child.Size().y;
        const float pivot = child.Pivot().y;
        y -= (1 - pivot) * height;
        SetPos(child, y);
        y -= gap + pivot * height;
        any = true;
    });
    if (any) y += gap;
    return std::fabs(y - _offsetBot);
}

void UiVerticalAligner::AlignMiddle(Engine::RectTransform& rt) {
    int count = 0;
    const float content = GetContentHeight(rt, count);
    // As the row: the children start below the top offset, so equal offsets centre them.
    AlignTop(rt, (rt.Size().y - content) * -0.5f - _offsetTop);
}

void UiVerticalAligner::AlignBot(Engine::RectTransform& rt) {
    float y = _offsetBot;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        SetAnchor(child, 0);
        const float height = child.Size().y;
        const float pivot = child.Pivot().y;
        y += pivot * height;
        SetPos(child, y);
        y += _space + (1 - pivot) * height;
    });
}

void UiVerticalAligner::AlignFill(Engine::RectTransform& rt) {
    int count = 0;
    const float content = GetContentHeight(rt, count);
    // The leftover comes on top of the space already counted, so the last child ends at the bottom offset.
    const float gap = count < 2 ? 0 : _space + (rt.Size().y - content) / static_cast<float>(count - 1);
    AlignTop(rt, std::nullopt, gap);
}

void UiVerticalAligner::AlignResize(Engine::RectTransform& rt) {
    const float height = AlignTop(rt);
    rt.SetSizeDelta({rt.SizeDelta().x, height});
}

float UiVerticalAligner::GetContentHeight(Engine::RectTransform& rt, int& itemsCount) {
    itemsCount = 0;
    float height = 0;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        height += child.Size().y + _space;
        ++itemsCount;
    });
    if (itemsCount == 0) return 0;
    return height - _space + _offsetTop + _offsetBot;
}

void UiVerticalAligner::SetAnchor(Engine::RectTransform& rt, float anchor) {
    rt.SetAnchorMin({rt.AnchorMin().x, anchor});
    rt.SetAnchorMax({rt.AnchorMax().x, anchor});
}

void UiVerticalAligner::SetPos(Engine::RectTransform& rt, float posY) {
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, posY});
}

void UiVerticalAligner::Remap(const Engine::ObjectRemap& remap) {
    Detail::RemapAll(_rt, _ignoreList, remap);
}

} // namespace KestroUiKit::Layouts
