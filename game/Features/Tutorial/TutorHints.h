#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Features::Tutorial {

// Asks for the tutorial's hints by key and hands each text on when it arrives. Only the latest
// request counts: an answer that comes after a newer request was made is dropped, so a slow
// lookup never puts an old hint back into the bubble.
class TutorHints {
public:
    using Answer = std::function<void(const std::string&)>;
    // Looks a key of the tutorial's string table up and answers later.
    using Lookup = std::function<void(std::string key, Answer answer)>;

    TutorHints() = default;
    TutorHints(Lookup lookup, Answer apply) : _lookup(std::move(lookup)), _apply(std::move(apply)) {}

    void Request(std::string_view key);

private:
    Lookup _lookup;
    Answer _apply;
    // The answers hold it weakly, so one arriving after this is gone is dropped too.
    std::shared_ptr<int> _latest = std::make_shared<int>(0);
};

} // namespace Game::Features::Tutorial
