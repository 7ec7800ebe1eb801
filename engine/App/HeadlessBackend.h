#pragma once
#include "engine/App/IBackend.h"
#include "engine/App/InputScript.h"
#include "engine/App/QuitSignals.h"

#include <cstdint>
#include <optional>

namespace Engine {

struct HeadlessOptions {
    std::optional<std::uint64_t> Frames; // none: run until quit (script, App::Quit, SIGINT/SIGTERM/SIGHUP)
    double Step = 1.0 / 60.0;            // fixed real seconds per frame
    int Width = 540;
    int Height = 960;
};

// Runs frames with no window and no waiting: a fixed time step, input from a script.
// The same seed and script give the same frames.
class HeadlessBackend final : public IBackend {
public:
    explicit HeadlessBackend(HeadlessOptions options = {}, InputScript script = {});
    ~HeadlessBackend() override;

    EBackend Kind() const override { return EBackend::Headless; }
    double WaitNextFrame() override;
    void PollEvents(IPlatformEvents& events) override;
    bool Finished() const override;
    RenderTarget Target() const override { return {nullptr, nullptr, _options.Width, _options.Height}; }

    InputScript& Script() { return _script; }
    std::uint64_t FramesRun() const { return _framesRun; }

private:
    HeadlessOptions _options;
    InputScript _script;
    std::uint64_t _framesRun = 0;
    QuitSignals _quitSignals;
};

} // namespace Engine
