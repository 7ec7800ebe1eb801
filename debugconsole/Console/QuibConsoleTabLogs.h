#pragma once
#include "debugconsole/Logger/ELogType.h"
#include "debugconsole/Logger/LogItem.h"
#include "engine/DesktopOpener.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace QuibDebugConsole::Console {

// The logs tab: the latest log lines in their levels' colours, and a button that writes the log
// file and opens its folder. Messages are shown as written: markup in them is escaped.
class QuibConsoleTabLogs final : public Engine::ComponentOf<QuibConsoleTabLogs> {
public:
    // Enough to read back through a session; more would only slow the label.
    static constexpr std::size_t MAX_LINES = 2000;

    QuibConsoleTabLogs() = default;
    // A copy takes the scene references, not the subscription or the lines.
    QuibConsoleTabLogs(const QuibConsoleTabLogs& other);
    ~QuibConsoleTabLogs() override;

    void Init(float logsTextFontSize, const std::map<Quib::ELogType, Engine::Color>& typeToColor);
    // Where share opens the log's folder; the desktop's opener by default.
    void SetOpener(std::shared_ptr<Engine::IDesktopOpener> opener) { _opener = std::move(opener); }
    void Share();

    // The label's text, brought up to date with the lines logged so far.
    const std::string& Refresh();
    std::size_t LinesCount() const { return _lines.size(); }

    // "#" and the red, green, blue and alpha bytes as two hexadecimal digits each.
    static std::string ColorText(Engine::Color c);
    // "\n<color=...>[mm:ss][Level][Tag] message</color>", the time local, tag and message escaped.
    static std::string FormatLine(const Quib::LogItem& item, const std::string& colorText);

    Engine::ObjectHandle _text;
    Engine::ObjectHandle _shareFileButton;

protected:
    void Update() override { Refresh(); }
    void OnDestroy() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void OnLog(const Quib::LogItem& item);
    void Unsubscribe();

    std::map<Quib::ELogType, std::string> _typeToColor;
    std::deque<std::string> _lines;
    std::string _empty;
    bool _dirty = false;
    int _subscription = 0;
    std::shared_ptr<Engine::IDesktopOpener> _opener = std::make_shared<Engine::DesktopOpener>();
};

} // namespace QuibDebugConsole::Console
