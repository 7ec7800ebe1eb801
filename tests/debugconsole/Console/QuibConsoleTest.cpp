/*
 * Drives a debug console inside a real Scene through its buttons, hot keys and log lines, then
 * checks what it shows and which folder it asks the desktop to open. The fixture owns the scene, a
 * temporary home directory and a recording opener, while the logger, the input state and the log
 * echo are process-wide and are set again for each test. A test takes a console from Inited,
 * causes something with Click, Frame or a logger call, and looks up the affected objects by handle
 * or by name. Log text comes from Refresh on the logs tab and still carries its colour markup.
 */
#include "debugconsole/Console/QuibConsole.h"

#include "debugconsole/Console/QuibConsoleActionButton.h"
#include "debugconsole/Console/QuibConsoleTab.h"
#include "debugconsole/Console/QuibConsoleTabLogs.h"
#include "debugconsole/Console/QuibConsoleTabsHolder.h"
#include "debugconsole/Logger/QuibLogger.h"
#include "engine/Input.h"
#include "engine/LogStream.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RichText.h"
#include "engine/Ui/UiEventSystem.h"
#include "tests/engine/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <vector>

namespace {

using namespace QuibDebugConsole::Console;

enum class ETag { Tests };
// Has to stay in the namespace of ETag, so that a call with just the enum value can find it. The
// result is the bracketed tag of a line, as in [Tests].
std::string_view EnumName(ETag) {
    return "Tests";
}

// Keeps the folders it is asked to open and reports success, so no desktop window appears during a
// run.
struct RecordingOpener final : Engine::IDesktopOpener {
    std::vector<std::filesystem::path> Folders;
    bool OpenUrl(std::string_view) override { return true; }
    bool OpenFolder(const std::filesystem::path& folder) override {
        Folders.push_back(folder);
        return true;
    }
};

struct ConsoleTest : ::testing::Test {
    // Declared before env, whose initialiser reads this path. Destruction goes the other way
    // round: the scene goes first, then the variable, then the directory.
    EngineTests::TempDir home;
    EngineTests::ScopedEnv env{"QUIB_HOME", home.Path().string()};
    Engine::Scene scene;
    // Shared with the logs tab, so a test can read Folders after the console has used the opener.
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();

    ConsoleTest() {
        Engine::LogStream::SetEcho(false);
        Engine::Input::Reset();
        Logger(false);
    }
    ~ConsoleTest() override {
        Engine::Input::Reset();
        Engine::LogStream::SetEcho(true);
    }
    // Replaces the logger's whole setup. Init also drops the existing subscribers, so a test that
    // wants a log file calls this before Inited.
    static void Logger(bool toFile) {
        Quib::QuibLoggerConfig config;
        config.IsWriteIntoFile = toFile;
        Quib::QuibLogger::Init(config);
    }
    // Takes the first match in root order and throws when there is none, so a misspelt name fails
    // with that name in the message. Inactive objects are found too.
    Engine::SceneObject& Named(const std::string& name) {
        for (Engine::ObjectHandle r : scene.Roots())
            if (Engine::SceneObject* found = Find(r, name)) return *found;
        throw std::runtime_error("no object " + name);
    }
    // Searches depth first, so a parent wins over a child of the same name. A template is skipped
    // with its whole subtree, which keeps a lookup from returning it in place of a live object.
    Engine::SceneObject* Find(Engine::ObjectHandle h, const std::string& name) {
        Engine::SceneObject* o = scene.Get(h);
        if (!o || o->IsTemplate()) return nullptr;
        if (o->Name() == name) return o;
        for (Engine::ObjectHandle c : o->Children())
            if (auto* f = Find(c, name)) return f;
        return nullptr;
    }
    QuibConsole& Inited() {
        QuibConsole& c = QuibConsole::Create(scene);
        // The logs tab exists as soon as Create returns, so the recording opener is in place
        // before Init runs.
        Logs(c).SetOpener(opener);
        c.Init();
        return c;
    }
    QuibConsoleTabLogs& Logs(QuibConsole& c) {
        return *scene.Get(c._tabLogs)->GetComponent<QuibConsoleTabLogs>();
    }
    // Calls the button directly, with no pointer position or hit test. The object must have a
    // Button component.
    void Click(Engine::SceneObject& o) { o.GetComponent<Engine::Button>()->Click(); }
    void Frame() {
        scene.UpdateComponents(1.f / 60);
        // Comes after the component update because it ends the key-down state. The other way
        // round, a hot key pressed just before Frame would be gone before a button could see it.
        Engine::Input::BeginFrame();
    }
};

TEST_F(ConsoleTest, ANeverInitialisedConsoleStaysHiddenAndHearsNothing) {
    QuibConsole& c = QuibConsole::Create(scene);
    EXPECT_FALSE(c.Object().ActiveSelf());
    Quib::QuibLogger::Warn(ETag::Tests, "unheard");
    EXPECT_EQ(Logs(c).LinesCount(), 0u);
    EXPECT_TRUE(Logs(c).Refresh().empty());
}

TEST_F(ConsoleTest, InitShowsItWithTheLogsTabAndTheOpenButtonTogglesTheWindow) {
    QuibConsole& c = Inited();
    EXPECT_TRUE(c.Object().ActiveSelf());
    EXPECT_TRUE(c.IsInited());
    Engine::SceneObject& logsButton = Named("quib_console_tab_button_Logs");
    EXPECT_TRUE(logsButton.ActiveSelf());
    Engine::SceneObject& window = *scene.Get(c._windowImage);
    EXPECT_FALSE(window.ActiveSelf()) << "the window's own state at start is kept";
    Click(*scene.Get(c._openButton));
    EXPECT_TRUE(window.ActiveSelf());
    Click(*scene.Get(c._openButton));
    EXPECT_FALSE(window.ActiveSelf());
}

// The console's canvas takes the pointer: its open button is what a press on it hits.
TEST_F(ConsoleTest, TheOpenButtonTakesThePointer) {
    QuibConsole& c = Inited();
    // The screen size is set before the bounds are read, so the button's centre and the raycast
    // use the same layout.
    scene.MainCamera().SetScreenSize(540, 960);
    const Engine::Vec2 at =
        scene.Get(c._openButton)->GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    Engine::UiEventSystem events;
    EXPECT_EQ(events.Raycast(scene, at), c._openButton);
}

TEST_F(ConsoleTest, AWarningAddsOneLineInTheWarningColourWithMinutesAndSeconds) {
    QuibConsole& c = Inited();
    Quib::QuibLogger::Warn(ETag::Tests, "careful");
    const std::string& text = Logs(c).Refresh();
    EXPECT_TRUE(
        std::regex_match(text, std::regex("\n<color=#FFFF4DFF>\\[[0-5][0-9]:[0-5][0-9]\\]\\[Warning\\]"
                                          "\\[Tests\\] careful</color>")))
        << text;
}

// A message full of markup reads as written and cannot recolour the console.
TEST_F(ConsoleTest, MarkupInAMessageIsShownAsWritten) {
    QuibConsole& c = Inited();
    const std::string msg = "<color=#00FF00>fake</color> and </color> and <lt>";
    Quib::QuibLogger::Err(ETag::Tests, msg);
    // Parsing the output again shows what a reader would see. If the message's own tags worked,
    // some span would turn green or part of the text would be missing.
    const auto spans = Engine::RichText::Parse(Logs(c).Refresh(), Engine::Color::White());
    std::string shown;
    for (const auto& s : spans) {
        shown += s.text;
        if (!s.text.empty() && s.text != "\n") {
            EXPECT_TRUE(s.tagged);
            EXPECT_EQ(s.color, (Engine::Color::FromHex("#FF4D4DFF").value()));
        }
    }
    EXPECT_NE(shown.find(msg), std::string::npos) << shown;
}

TEST_F(ConsoleTest, TheLogsTabKeepsTheLatestTwoThousandLines) {
    QuibConsole& c = Inited();
    for (int i = 0; i < 2005; ++i)
        Quib::QuibLogger::Info(ETag::Tests, "line " + std::to_string(i));
    EXPECT_EQ(Logs(c).LinesCount(), QuibConsoleTabLogs::MAX_LINES);
    const std::string& text = Logs(c).Refresh();
    EXPECT_EQ(text.find("] line 4<"), std::string::npos);
    EXPECT_NE(text.find("] line 5<"), std::string::npos);
    EXPECT_NE(text.find("] line 2004<"), std::string::npos);
}

TEST_F(ConsoleTest, AnActionTabWithAHotKeyButton) {
    QuibConsole& c = Inited();
    int resets = 0;
    QuibConsoleTab& tab = c.AddTab("Tools").AddAction("Reset", SDLK_F1, [&] { ++resets; });
    EXPECT_EQ(tab.Object().Name(), "quib_console_tab_Tools");
    EXPECT_TRUE(Named("quib_console_tab_button_Tools").ActiveSelf());
    Engine::SceneObject& button = Named("quib_console_action_Reset");
    auto* label =
        scene.Get(button.GetComponent<QuibConsoleActionButton>()->_text)->GetComponent<Engine::Label>();
    EXPECT_EQ(Engine::RichText::Strip(label->Text()), "Reset\n[F1]");

    Click(button);
    EXPECT_EQ(resets, 1);
    Engine::Input::PressKey(SDLK_F1);
    Frame();
    EXPECT_EQ(resets, 2);
    Frame();
    EXPECT_EQ(resets, 2) << "only in the frame the key went down";

    // A key bound twice: the second button stays, without the key.
    EXPECT_THROW(
        {
            try {
                tab.AddAction("Again", SDLK_F1, [] {});
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "hot key F1 already exists");
                // Thrown on so that the outer check sees the type once the text has been compared.
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_TRUE(Named("quib_console_action_Again").ActiveSelf());
    tab.AddAction("Plain", nullptr);
    Click(Named("quib_console_action_Plain")); // a null action does nothing
}

TEST_F(ConsoleTest, ATabButtonShowsItsTabOnly) {
    QuibConsole& c = Inited();
    QuibConsoleTab& tools = c.AddTab("Tools");
    QuibConsoleTab& more = c.AddTab("More");
    Engine::SceneObject& logs = *scene.Get(c._tabLogs);
    Click(Named("quib_console_tab_button_Tools"));
    EXPECT_TRUE(tools.Object().ActiveSelf());
    EXPECT_FALSE(more.Object().ActiveSelf());
    EXPECT_FALSE(logs.ActiveSelf());
    Click(Named("quib_console_tab_button_Logs"));
    EXPECT_TRUE(logs.ActiveSelf());
    EXPECT_FALSE(tools.Object().ActiveSelf());
}

TEST_F(ConsoleTest, ShareWithoutALogFileDoesNothing) {
    QuibConsole& c = Inited();
    // The fixture's constructor set the logger up without a file, so there is no folder to open.
    Click(*scene.Get(Logs(c)._shareFileButton));
    EXPECT_TRUE(opener->Folders.empty());
}

TEST_F(ConsoleTest, ShareWritesTheLogFileAndOpensItsFolder) {
    Logger(true);
    QuibConsole& c = Inited();
    Quib::QuibLogger::Info(ETag::Tests, "to the file");
    Click(*scene.Get(Logs(c)._shareFileButton));
    const auto path = Quib::QuibLogger::GetFilePath();
    ASSERT_TRUE(path.has_value());
    EXPECT_GT(std::filesystem::file_size(*path), 0u) << "written before it is shared";
    ASSERT_EQ(opener->Folders.size(), 1u);
    EXPECT_EQ(opener->Folders[0], path->parent_path());
}

} // namespace
