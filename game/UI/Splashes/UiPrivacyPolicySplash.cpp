/*
 * Runs the consent step that the start-up awaits. Setup supplies the addresses, preferences and
 * opener that ShowRoutine and its buttons read, so it belongs before Show. ShowRoutine ends early
 * if acceptance is stored; otherwise it binds the buttons, activates the splash and waits for
 * _isConfirmed, which the confirm button sets.
 */
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"

#include "engine/Preferences.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/Waits.h"
#include "uikit/Buttons/UiButton.h"

namespace Game::UI::Splashes {

// _isConfirmed and _tasks are left out and start fresh; the opener is shared between both copies.
UiPrivacyPolicySplash::UiPrivacyPolicySplash(const UiPrivacyPolicySplash& other)
    : Engine::ComponentOf<UiPrivacyPolicySplash>(other), _termsButton(other._termsButton),
      _policyButton(other._policyButton), _confirmButton(other._confirmButton), _urlTerms(other._urlTerms),
      _urlPolicy(other._urlPolicy), _prefs(other._prefs), _opener(other._opener) {}

void UiPrivacyPolicySplash::Setup(std::string urlTerms, std::string urlPolicy, Engine::Preferences* prefs,
                                  std::shared_ptr<Engine::IDesktopOpener> opener) {
    _urlTerms = std::move(urlTerms);
    _urlPolicy = std::move(urlPolicy);
    _prefs = prefs;
    _opener = std::move(opener);
}

// Translates the button handles through the given mapping, as the copy constructor takes them over
// unchanged.
void UiPrivacyPolicySplash::Remap(const Engine::ObjectRemap& remap) {
    _termsButton = remap(_termsButton);
    _policyButton = remap(_policyButton);
    _confirmButton = remap(_confirmButton);
}

bool UiPrivacyPolicySplash::IsAccepted(const Engine::Preferences& prefs) {
    // An absent key reads as 0, so only a stored 1 counts as accepted.
    return prefs.GetInt(PP_KEY, 0) == 1;
}

void UiPrivacyPolicySplash::Bind(Engine::ObjectHandle button, std::function<void()> action) {
    if (auto* o = GetScene().Get(button))
        if (auto* b = o->GetComponent<KestroUiKit::Buttons::UiButton>()) b->UpdateOnClick(std::move(action));
}

Engine::Task<> UiPrivacyPolicySplash::ShowRoutine() {
    Engine::Preferences& prefs = _prefs ? *_prefs : Engine::Preferences::Default();
    if (IsAccepted(prefs)) co_return;
    // Opening a document never confirms.
    Bind(_termsButton, [this] {
        if (_opener) _opener->OpenUrl(_urlTerms);
    });
    Bind(_policyButton, [this] {
        if (_opener) _opener->OpenUrl(_urlPolicy);
    });
    Bind(_confirmButton, [this] { _isConfirmed = true; });
    // Cleared before the wait, or a confirmation from an earlier run would end it at once.
    _isConfirmed = false;
    Object().SetActive(true);
    co_await Engine::WaitUntil([this] { return _isConfirmed; });
    Object().SetActive(false);
    // Preferences write through: the acceptance is on disk before the start-up goes on.
    prefs.SetInt(PP_KEY, 1);
}

} // namespace Game::UI::Splashes
