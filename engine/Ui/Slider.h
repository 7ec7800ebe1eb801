/*
 * Declares a component that treats a press and a drag alike: both turn the pointer position into a
 * value. The fill is held as a reference and looked up when it is needed.
 */
#pragma once
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Ui/PointerHandlers.h"
#include "engine/Ui/RectTransform.h"

#include <functional>
#include <vector>

namespace Engine {

// A horizontal bar: the value (MinValue..MaxValue) sets the fill rect's right anchor to
// its normalised share; pressing or dragging on it sets the value while interactable.
class Slider : public ComponentOf<Slider>, public IPointerDownHandler, public IDragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float v);
    float NormalizedValue() const;
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool Interactable() const { return _interactable; }
    // Gates pointer input only; SetValue still works from code.
    void SetInteractable(bool on) { _interactable = on; }
    // Just stores the reference: the fill's anchors stay as they are until the next SetValue,
    // SetRange or Awake.
    void SetFillRect(ObjectHandle fill) { _fill = ComponentRef<RectTransform>(fill); }
    ObjectHandle FillRect() const { return _fill.Object(); }
    void AddListener(std::function<void(float)> cb) { _listeners.push_back(std::move(cb)); }

    void OnPointerDown(const PointerEventData& e) override { FromPointer(e); }
    void OnDrag(const PointerEventData& e) override { FromPointer(e); }

protected:
    // UpdateFill does nothing while the slider is unattached, so a value set before then reaches
    // the fill here.
    void Awake() override { UpdateFill(); }
    void Remap(const ObjectRemap& r) override { _fill.Remap(r); }

private:
    void FromPointer(const PointerEventData& e);
    void UpdateFill();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _interactable = true;
    ComponentRef<RectTransform> _fill;
    std::vector<std::function<void(float)>> _listeners;
};

} // namespace Engine
