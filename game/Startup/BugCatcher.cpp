/*
 * Shows one full-screen panel for the first exception reported while the game runs. Create builds
 * the texts, Init subscribes to the engine's log, and LogCallback passes exceptions to
 * ShowException, which stops the game, fills the texts and freezes time.
 */
#include "game/Startup/BugCatcher.h"

#include "engine/LogStream.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RichText.h"
#include "game/UI/Splashes/UiSplashesLayout.h"

#include <string>

namespace Game {

using UI::Splashes::UiSplashesLayout;

// The log handler holds a pointer to this object, so the subscription must end with it.
BugCatcher::~BugCatcher() {
    TearDown();
}

BugCatcher& BugCatcher::Create(Engine::Scene& scene) {
    Engine::SceneObject& root =
        UiSplashesLayout::FullScreenCanvas(scene, "bug_catcher", UiSplashesLayout::ERROR_PANEL_SORTING_ORDER);
    auto& catcher = root.AddComponent<BugCatcher>();
    catcher._infoText = UiSplashesLayout::AddText(scene, root.Handle(), {}, 46, 600, 300);
    catcher._stackText = UiSplashesLayout::AddText(scene, root.Handle(), {}, 28, -150, 1200);
    auto* stack = scene.Get(catcher._stackText)->GetComponent<Engine::Label>();
    stack->SetAlignment(Engine::ETextAnchor::UpperLeft);
    stack->SetColor(Engine::Color::Rgba8(255, 140, 140));
    return catcher;
}

void BugCatcher::Remap(const Engine::ObjectRemap& remap) {
    _infoText = remap(_infoText);
    _stackText = remap(_stackText);
}

void BugCatcher::Init(std::function<bool()> isPlaying, std::function<void()> stopGame) {
    _isPlaying = std::move(isPlaying);
    _stopGame = std::move(stopGame);
    _isOn = true;
    // A second call replaces the callbacks but keeps the one subscription; 0 means there is none.
    if (_subscription == 0)
        _subscription = Engine::LogStream::Subscribe(
            [this](std::string_view message, std::string_view stack, Engine::ELogType type) {
                LogCallback(message, stack, type);
            });
}

void BugCatcher::LogCallback(std::string_view condition, std::string_view stackTrace, Engine::ELogType type) {
    if (type == Engine::ELogType::Exception) ShowException(TEXT_INFO, condition, stackTrace);
}

void BugCatcher::ShowException(std::string_view info, std::string_view message, std::string_view stack) {
    // Once the application has stopped, an exception shows no panel and ends the subscription;
    // without a callback it counts as running.
    if (_isPlaying && !_isPlaying()) {
        TearDown();
        return;
    }
    if (!_isOn || _isShown) return;
    // Set before _stopGame, so an exception logged while stopping returns above instead of
    // entering again.
    _isShown = true;
    if (_stopGame) _stopGame();
    // A handle whose object or label is gone is skipped, and markup in a message shows as plain
    // text.
    auto setText = [this](Engine::ObjectHandle h, const std::string& text) {
        if (auto* o = GetScene().Get(h))
            if (auto* label = o->GetComponent<Engine::Label>())
                label->SetText(Engine::RichText::Escape(text));
    };
    setText(_infoText, std::string(info));
    setText(_stackText, std::string(message) + "\n" + std::string(stack));
    Object().SetActive(true);
    Engine::Time::SetScale(0);
}

// OnDestroy and the destructor can both come here; the zeroed id keeps the second call from
// unsubscribing again.
void BugCatcher::TearDown() {
    _isOn = false;
    if (_subscription != 0) Engine::LogStream::Unsubscribe(_subscription);
    _subscription = 0;
}

} // namespace Game
