/*
 * Numbers each request, so that an answer can tell whether it is still the latest.
 */
#include "game/Features/Tutorial/TutorHints.h"

namespace Game::Features::Tutorial {

void TutorHints::Request(std::string_view key) {
    // Counted even without a lookup, so older pending answers lapse.
    const int request = ++*_latest;
    if (!_lookup) return;
    _lookup(std::string(key),
            [latest = std::weak_ptr<int>(_latest), request, apply = _apply](const std::string& text) {
                const auto current = latest.lock();
                if (current && *current == request && apply) apply(text);
            });
}

} // namespace Game::Features::Tutorial
