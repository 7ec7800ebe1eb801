#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/ObjectRemap.h"
#include "engine/Ui/RectTransform.h"

#include <optional>
#include <vector>

namespace KestroUiKit::Layouts {

// The row and the column aligners in one: children laid one after another along one axis of the
// container. The lead edge is where the default mode starts (left for a row, top for a column).
class LinearAligner {
public:
    enum class EMode { Lead = 0, Middle = 1, Trail = 2, Fill = 3, Resize = 4 };

    // axis: 0 = x, 1 = y.
    LinearAligner(int axis, bool leadIsLowEdge) : _axis(axis), _leadIsLow(leadIsLowEdge) {}

    void SetSpace(float space) { _space = space; }
    void SetOffsets(float lead, float trail) {
        _offsetLead = lead;
        _offsetTrail = trail;
    }
    void SetContainer(const Engine::RectTransform& rt) {
        _rt = Engine::ComponentRef<Engine::RectTransform>(rt);
    }
    void Ignore(Engine::ObjectHandle child) { _ignoreList.push_back(child); }

    // self is the aligner component; without a container set, its own rectangle is used.
    void Align(const Engine::Component& self, EMode mode);
    void Remap(const Engine::ObjectRemap& remap);

private:
    float AlignLead(Engine::RectTransform& rt, std::optional<float> overrideStart = {},
                    std::optional<float> overrideSpace = {});
    void AlignMiddle(Engine::RectTransform& rt);
    void AlignTrail(Engine::RectTransform& rt);
    void AlignFill(Engine::RectTransform& rt);
    void AlignResize(Engine::RectTransform& rt);
    float GetContentSize(Engine::RectTransform& rt, int& itemsCount);
    // Children anchored at the low edge, going up the axis from pos; returns where the last one ends.
    float StackUp(Engine::RectTransform& rt, float pos, float gap);
    // Children anchored at the high edge, going down the axis from pos; returns where the last one ends.
    float StackDown(Engine::RectTransform& rt, float pos, float gap);
    float Along(Engine::Vec2 v) const { return _axis == 0 ? v.x : v.y; }
    Engine::Vec2 With(Engine::Vec2 v, float along) const {
        return _axis == 0 ? Engine::Vec2{along, v.y} : Engine::Vec2{v.x, along};
    }
    void SetAnchor(Engine::RectTransform& rt, float anchor) const;
    void SetPos(Engine::RectTransform& rt, float pos) const;

    int _axis;
    bool _leadIsLow;
    float _space = 0;
    float _offsetLead = 0;
    float _offsetTrail = 0;
    std::vector<Engine::ObjectHandle> _ignoreList;
    Engine::ComponentRef<Engine::RectTransform> _rt;
};

} // namespace KestroUiKit::Layouts
