#pragma once

#include "engine/DesktopOpener.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"

#include <memory>
#include <string>

namespace Engine {
class Preferences;
}

namespace Game::UI::Splashes {

// Asks once for the acceptance of the terms of use and the privacy policy; the two documents open in
// the system browser. The acceptance is kept in the preferences, written at once.
class UiPrivacyPolicySplash final : public Engine::ComponentOf<UiPrivacyPolicySplash> {
public:
    static constexpr const char* PP_KEY = "is_privacy_accepted";

    UiPrivacyPolicySplash() = default;
    // A copy takes the scene-set values, not a running wait.
    UiPrivacyPolicySplash(const UiPrivacyPolicySplash& other);

    // The document addresses (deployment settings), the preferences and the desktop opener (not owned).
    void Setup(std::string urlTerms, std::string urlPolicy, Engine::Preferences* prefs,
               std::shared_ptr<Engine::IDesktopOpener> opener);

    // Completes at once when the acceptance was given before; otherwise shows the splash until the
    // confirm button is pressed.
    Engine::Task<> Show() { return _tasks.Own(ShowRoutine()); }
    static bool IsAccepted(const Engine::Preferences& prefs);

    Engine::ObjectHandle _termsButton;
    Engine::ObjectHandle _policyButton;
    Engine::ObjectHandle _confirmButton;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::Task<> ShowRoutine();
    void Bind(Engine::ObjectHandle button, std::function<void()> action);

    std::string _urlTerms;
    std::string _urlPolicy;
    Engine::Preferences* _prefs = nullptr;
    std::shared_ptr<Engine::IDesktopOpener> _opener;
    bool _isConfirmed = false;
    Engine::TaskOwner _tasks;
};

} // namespace Game::UI::Splashes
