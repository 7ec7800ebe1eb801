/*
 * Supplies the save tests with a model whose whole content follows from one number, helpers for
 * raw files, and a fixture that runs a saver in a temporary folder. A test can save
 * TestModel::State(n), read, overwrite or age files through the helpers, and use IsConsistent to
 * tell a whole state from a mixed one. What the saver reports through its two events collects in
 * EventLog records.
 */
#pragma once
#include "engine/Preferences.h"
#include "saves/IQuibSaveModel.h"
#include "saves/QuibArchive.h"
#include "saves/QuibSaveEvent.h"
#include "saves/QuibSaver.h"
#include "saves/QuibSerializer.h"
#include "tests/engine/TestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace SavesTests {

using EngineTests::TempDir;

struct TestPart {
    int Count = 0;
    bool Flag = false;
    template <class Archive> void serialize(Archive& ar) {
        ar(Count);
        Quib::QuibArchive::Bool(ar, Flag);
    }
};

// A small model with every field shape the game's models use.
struct TestModel : Quib::IQuibSaveModel {
    std::string Name;
    int Value = 0;
    std::unique_ptr<TestPart> Part;
    std::vector<TestPart> Parts;

    // One template serves every archive type, so writing and reading visit the fields in the same
    // order.
    template <class Archive> void serialize(Archive& ar) {
        Quib::QuibArchive::Str(ar, Name);
        ar(Value);
        Quib::QuibArchive::Ptr(ar, Part);
        Quib::QuibArchive::Vec(ar, Parts);
    }

    // A state whose parts all follow from n, so a torn mixture of two states shows.
    static TestModel State(int n) {
        // For n = 12: name "state-12", part {12, true} and five parts {12, true}. A multiple of 7
        // gives no parts. n must not be negative, since a negative remainder would be cast to a
        // huge count.
        TestModel m;
        m.Name = "state-" + std::to_string(n);
        m.Value = n;
        m.Part = std::make_unique<TestPart>(TestPart{n, n % 2 == 0});
        m.Parts.assign(static_cast<std::size_t>(n % 7), TestPart{n, true});
        return m;
    }
    // Rebuilds what State would have made from Value alone. A default model fails, having neither
    // name nor Part.
    bool IsConsistent() const {
        if (Name != "state-" + std::to_string(Value) || !Part || Part->Count != Value) return false;
        if (Parts.size() != static_cast<std::size_t>(Value % 7)) return false;
        for (const auto& p : Parts)
            if (p.Count != Value || !p.Flag) return false;
        return true;
    }
};

inline std::vector<std::byte> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // can't be opened reads as empty.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::byte> Text(std::string_view text) {
    std::vector<std::byte> bytes;
    for (char c : text)
        bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

// Everything an event said, in order.
struct EventLog {
    explicit EventLog(Quib::QuibSaveEvent& event) {
        // The subscription holds this object's address, so a log must stay where it was built.
        event.Subscribe([this](std::string_view text) { Lines.emplace_back(text); });
    }
    std::vector<std::string> Lines;
};

inline void SetWriteTime(const std::filesystem::path& file, int secondsFromNow) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() +
                                               std::chrono::seconds(secondsFromNow));
}

// A saver over a fresh folder, with its logs recorded and the two save files' paths.
class SaverFixture : public ::testing::Test {
protected:
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "saves"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order; sorting lets a test compare the list directly.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are built in this order: the saver needs the folder and the preferences, and the
    // logs need the saver's events.
    TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    Quib::QuibSaver saver{dir.Path(), prefs};
    EventLog info{saver.EvLogInfo};
    EventLog error{saver.EvLogError};
    std::filesystem::path main = dir.Path() / "saves" / "save.qsv";
    std::filesystem::path backup = dir.Path() / "saves" / "b_save.qsv";
};

} // namespace SavesTests
