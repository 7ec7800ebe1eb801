#pragma once

#include "engine/Scene/ComponentRef.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace KestroUiKit::Layouts::Detail {

// The container an aligner works on: the one set, else its own rectangle, kept from the first use.
inline Engine::RectTransform& Container(Engine::ComponentRef<Engine::RectTransform>& rt,
                                        const Engine::Component& self) {
    if (!rt.IsSet()) {
        const Engine::RectTransform* own = self.Object().GetComponent<Engine::RectTransform>();
        if (!own) throw std::logic_error("an aligner needs a RectTransform on its object or a container");
        rt = Engine::ComponentRef<Engine::RectTransform>(*own);
    }
    Engine::RectTransform* container = rt.Get(self.GetScene());
    if (!container) throw std::logic_error("the aligner's container is gone");
    return *container;
}

// Visits, in their order under the container, the children that take part: own object active, not
// ignored, laid out by a RectTransform.
template <class Fn>
void ForEachTakingPart(const Engine::RectTransform& container,
                       const std::vector<Engine::ObjectHandle>& ignore, Fn&& fn) {
    const Engine::Scene& scene = container.GetScene();
    for (Engine::ObjectHandle h : container.Object().Children()) {
        const Engine::SceneObject* child = scene.Get(h);
        if (!child || !child->ActiveSelf()) continue;
        if (std::find(ignore.begin(), ignore.end(), h) != ignore.end()) continue;
        if (Engine::RectTransform* rt = child->GetComponent<Engine::RectTransform>()) fn(*rt);
    }
}

inline void RemapAll(Engine::ComponentRef<Engine::RectTransform>& rt,
                     std::vector<Engine::ObjectHandle>& ignore, const Engine::ObjectRemap& remap) {
    rt.Remap(remap);
    for (Engine::ObjectHandle& h : ignore)
        h = remap(h);
}

} // namespace KestroUiKit::Layouts::Detail
