#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <functional>
#include <string_view>

namespace Engine {
class Scene;
enum class ELogType;
} // namespace Engine

namespace Game {

// The error panel: on the first exception on the engine's log it stops the game (its frames and its
// pause saves), freezes game time and shows what happened, above everything else. Later exceptions
// change nothing.
class BugCatcher final : public Engine::ComponentOf<BugCatcher> {
public:
    static constexpr std::string_view TEXT_INFO =
        "You have just found an unpredictable bug!\nFortunately, now we know about it and will come with a "
        "hotfix soon.";

    BugCatcher() = default;
    // A copy takes the scene references only.
    BugCatcher(const BugCatcher& other)
        : Engine::ComponentOf<BugCatcher>(other), _infoText(other._infoText), _stackText(other._stackText) {}
    ~BugCatcher() override;

    // The panel's objects on the scene, hidden.
    static BugCatcher& Create(Engine::Scene& scene);

    // `isPlaying`: whether the application still runs; `stopGame` switches the start-up object off.
    void Init(std::function<bool()> isPlaying, std::function<void()> stopGame);
    void LogCallback(std::string_view condition, std::string_view stackTrace, Engine::ELogType type);
    void ShowException(std::string_view info, std::string_view message, std::string_view stack);
    bool IsShown() const { return _isShown; }

    Engine::ObjectHandle _infoText;
    Engine::ObjectHandle _stackText;

protected:
    void OnDestroy() override { TearDown(); }
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void TearDown();

    std::function<bool()> _isPlaying;
    std::function<void()> _stopGame;
    int _subscription = 0;
    bool _isOn = false;
    bool _isShown = false;
};

} // namespace Game
