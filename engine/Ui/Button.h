#pragma once
#include "engine/Scene/Component.h"
#include "engine/Ui/PointerHandlers.h"

#include <functional>
#include <vector>

namespace Engine {

enum class ETransition { None, ColorTint };

// A clickable control: a click (press and release on it) calls the listeners while it is
// interactable. With the ColorTint transition its object's graphic darkens while pressed.
class Button : public ComponentOf<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    ETransition Transition() const { return _transition; }
    void SetTransition(ETransition t) { _transition = t; }
    bool IsPressed() const { return _pressed; }

    void AddListener(std::function<void()> cb) { _listeners.push_back(std::move(cb)); }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }
    // Calls the listeners as a click does.
    void Click();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void ApplyTint();

    std::vector<std::function<void()>> _listeners;
    bool _interactable = true;
    bool _pressed = false;
    ETransition _transition = ETransition::ColorTint;
};

} // namespace Engine
