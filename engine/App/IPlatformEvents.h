#pragma once

namespace Engine {

// What a backend reports besides input: the window's life. The App turns these
// into pause and quit.
class IPlatformEvents {
public:
    virtual ~IPlatformEvents() = default;
    virtual void OnFocusChanged(bool focused) = 0;
    virtual void OnMinimizedChanged(bool minimized) = 0;
    virtual void OnBackgroundChanged(bool background) = 0;
    virtual void OnQuitRequested() = 0;
};

} // namespace Engine
