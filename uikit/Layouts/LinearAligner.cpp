#include "uikit/Layouts/LinearAligner.h"

#include "uikit/Layouts/LayoutChildren.h"

#include <cmath>

namespace KestroUiKit::Layouts {

void LinearAligner::Align(const Engine::Component& self, EMode mode) {
    Engine::RectTransform& rt = Detail::Container(_rt, self);
    switch (mode) {
    case EMode::Lead:
        AlignLead(rt);
        break;
    case EMode::Middle:
        AlignMiddle(rt);
        break;
    case EMode::Trail:
        AlignTrail(rt);
        break;
    case EMode::Fill:
        AlignFill(rt);
        break;
    case EMode::Resize:
        AlignResize(rt);
        break;
    }
}

float LinearAligner::AlignLead(Engine::RectTransform& rt, std::optional<float> overrideStart,
                               std::optional<float> overrideSpace) {
    const float gap = overrideSpace.value_or(_space);
    if (_leadIsLow) return StackUp(rt, overrideStart.value_or(_offsetLead), gap) + _offsetTrail;
    return std::fabs(StackDown(rt, overrideStart.value_or(-_offsetLead), gap) - _offsetTrail);
}

void LinearAligner::AlignMiddle(Engine::RectTransform& rt) {
    int count = 0;
    const float free = Along(rt.Size()) - GetContentSize(rt, count);
    // The content block counts both offsets; the start is the block's, the lead offset is not added again.
    AlignLead(rt, _leadIsLow ? free / 2 : free * -0.5f);
}

void LinearAligner::AlignTrail(Engine::RectTransform& rt) {
    // Mirror of Lead from the other edge: the part of a child on that side of its pivot comes first,
    // so children of any pivot end up flush and inside the container.
    if (_leadIsLow)
        StackDown(rt, -_offsetTrail, _space);
    else
        StackUp(rt, _offsetTrail, _space);
}

void LinearAligner::AlignFill(Engine::RectTransform& rt) {
    int count = 0;
    const float content = GetContentSize(rt, count);
    // The content already holds one space per gap: the leftover is shared on top of it, so the last
    // child ends at the trail offset whatever the space.
    const float gap = count < 2 ? 0 : _space + (Along(rt.Size()) - content) / static_cast<float>(count - 1);
    AlignLead(rt, std::nullopt, gap);
}

void LinearAligner::AlignResize(Engine::RectTransform& rt) {
    const float size = AlignLead(rt);
    rt.SetSizeDelta(With(rt.SizeDelta(), size));
}

float LinearAligner::GetContentSize(Engine::RectTransform& rt, int& itemsCount) {
    itemsCount = 0;
    float size = 0;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        size += Along(child.Size()) + _space;
        ++itemsCount;
    });
    if (itemsCount == 0) return 0;
    return size - _space + _offsetLead + _offsetTrail;
}

float LinearAligner::StackUp(Engine::RectTransform& rt, float pos, float gap) {
    bool any = false;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        SetAnchor(child, 0);
        const float size = Along(child.Size());
        const float pivot = Along(child.Pivot());
        pos += pivot * size;
        SetPos(child, pos);
        pos += gap + (1 - pivot) * size;
        any = true;
    });
    return any ? pos - gap : pos;
}

float LinearAligner::StackDown(Engine::RectTransform& rt, float pos, float gap) {
    bool any = false;
    Detail::ForEachTakingPart(rt, _ignoreList, [&](Engine::RectTransform& child) {
        SetAnchor(child, 1);
        const float size = Along(child.Size());
        const float pivot = Along(child.Pivot());
        pos -= (1 - pivot) * size;
        SetPos(child, pos);
        pos -= gap + pivot * size;
        any = true;
    });
    return any ? pos + gap : pos;
}

void LinearAligner::SetAnchor(Engine::RectTransform& rt, float anchor) const {
    rt.SetAnchorMin(With(rt.AnchorMin(), anchor));
    rt.SetAnchorMax(With(rt.AnchorMax(), anchor));
}

void LinearAligner::SetPos(Engine::RectTransform& rt, float pos) const {
    rt.SetAnchoredPosition(With(rt.AnchoredPosition(), pos));
}

void LinearAligner::Remap(const Engine::ObjectRemap& remap) {
    Detail::RemapAll(_rt, _ignoreList, remap);
}

} // namespace KestroUiKit::Layouts
