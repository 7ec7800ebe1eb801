/*
 * Collects formatted log lines from the logger and shows them in one label. Init subscribes to the
 * logger, OnLog formats each line and marks the text stale, and Refresh, called from Update,
 * rebuilds the label only when something was added, so a burst of lines costs one rebuild. The
 * logger delivers on the main thread, so the lines need no lock.
 */
#include "debugconsole/Console/QuibConsoleTabLogs.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RichText.h"

#include <ctime>
#include <fmt/format.h>

namespace QuibDebugConsole::Console {

// The subscription id stays 0, so destroying the copy cannot cancel the original's subscription.
// The colours stay behind too: a copy needs its own Init.
QuibConsoleTabLogs::QuibConsoleTabLogs(const QuibConsoleTabLogs& other)
    : Engine::ComponentOf<QuibConsoleTabLogs>(other), _text(other._text),
      _shareFileButton(other._shareFileButton), _opener(other._opener) {}

QuibConsoleTabLogs::~QuibConsoleTabLogs() {
    Unsubscribe();
}

void QuibConsoleTabLogs::Remap(const Engine::ObjectRemap& remap) {
    _text = remap(_text);
    _shareFileButton = remap(_shareFileButton);
}

void QuibConsoleTabLogs::Init(float logsTextFontSize,
                              const std::map<Quib::ELogType, Engine::Color>& typeToColor) {
    if (auto* o = GetScene().Get(_text))
        if (auto* label = o->GetComponent<Engine::Label>()) {
            label->SetFontSize(logsTextFontSize);
            label->SetText({});
        }
    _lines.clear();
    _dirty = false;
    _typeToColor.clear();
    for (const auto& [type, color] : typeToColor)
        _typeToColor[type] = ColorText(color);
    // Once, after the logger's own links.
    Unsubscribe();
    _subscription = Quib::QuibLogger::SubscribeEvLog([this](const Quib::LogItem& item) { OnLog(item); });
    if (auto* o = GetScene().Get(_shareFileButton))
        if (auto* button = o->GetComponent<Engine::Button>()) {
            // Init can run again; without this, one press would then share twice.
            button->RemoveAllListeners();
            button->AddListener([this] { Share(); });
        }
}

void QuibConsoleTabLogs::OnLog(const Quib::LogItem& item) {
    const auto it = _typeToColor.find(item.Type);
    _lines.push_back(
        FormatLine(item, it != _typeToColor.end() ? it->second : ColorText(Engine::Color::White())));
    // The 2001st line pushes out the oldest.
    if (_lines.size() > MAX_LINES) _lines.pop_front();
    _dirty = true;
}

const std::string& QuibConsoleTabLogs::Refresh() {
    auto* o = GetScene().Get(_text);
    auto* label = o ? o->GetComponent<Engine::Label>() : nullptr;
    // A member, since the returned reference must outlive the call. The dirty mark stays set until
    // there is a label to fill.
    if (!label) return _empty;
    if (_dirty) {
        std::string text;
        std::size_t size = 0;
        for (const auto& l : _lines)
            size += l.size();
        text.reserve(size);
        for (const auto& l : _lines)
            text += l;
        label->SetText(std::move(text));
        _dirty = false;
    }
    return label->Text();
}

void QuibConsoleTabLogs::Share() {
    const auto path = Quib::QuibLogger::GetFilePath();
    if (!path || path->empty()) return;
    // Pending lines have to be in the file before its folder opens.
    Quib::QuibLogger::SaveToFile();
    if (_opener) _opener->OpenFolder(path->parent_path());
}

void QuibConsoleTabLogs::OnDestroy() {
    Unsubscribe();
    // The listener holds a bare this, which must not be called once the component is gone.
    if (auto* o = GetScene().Get(_shareFileButton))
        if (auto* button = o->GetComponent<Engine::Button>()) button->RemoveAllListeners();
}

// Runs from Init, OnDestroy and the destructor; zeroing the id makes a repeat harmless.
void QuibConsoleTabLogs::Unsubscribe() {
    if (_subscription != 0) Quib::QuibLogger::UnsubscribeEvLog(_subscription);
    _subscription = 0;
}

std::string QuibConsoleTabLogs::ColorText(Engine::Color c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.R8(), c.G8(), c.B8(), c.A8());
}

std::string QuibConsoleTabLogs::FormatLine(const Quib::LogItem& item, const std::string& colorText) {
    const std::time_t t = std::chrono::system_clock::to_time_t(item.Time);
    std::tm local{};
    // Fills the caller's buffer, unlike localtime with its shared one.
    localtime_r(&t, &local);
    return fmt::format("\n<color={}>[{:02}:{:02}][{}][{}] {}</color>", colorText, local.tm_min, local.tm_sec,
                       Quib::EnumName(item.Type), Engine::RichText::Escape(item.Tag),
                       Engine::RichText::Escape(item.Msg));
}

} // namespace QuibDebugConsole::Console
