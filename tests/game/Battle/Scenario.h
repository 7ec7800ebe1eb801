#pragma once

#include "tests/game/Battle/PointerPlayer.h"
#include "tests/game/Battle/SystemsRig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Testing {

class SignalRecorder;

// The whole battle on a shipped location, tutorial done: the location system spawns it, the
// pointer player plays the human side, the real brain the enemy, turrets shoot.
class Scenario {
public:
    struct Result {
        bool Ended = false;
        bool PlayerWon = false;
        int Frames = 0;
        int Drags = 0;
        int Swipes = 0;
        int Cuts = 0;
        int Shots = 0;
        std::uint64_t Hash = 0;
        std::string Broken;                // the first invariant found broken, with its frame
        std::vector<std::uint64_t> Hashes; // every `hashEvery` frames, when asked
        // The game's frames from `countAllocationsFrom` on: their heap allocations and what happened.
        struct Counted {
            int Frames = 0;
            std::size_t Allocations = 0;
            int Duels = 0;
            int TowerFights = 0;
            int Captures = 0;
            int Effects = 0; // poofs and level changes
            int PathsMade = 0;
            bool operator==(const Counted&) const = default;
        } Warm;

        bool operator==(const Result&) const = default;
    };

    Scenario(int area, int loc, std::uint32_t seed);

    // Starts the battle and plays up to `maxFrames` frames, or to the end-of-game notice when
    // `stopAtEnd`; with `hashEvery`, keeps the world hash of every such frame; with
    // `countAllocationsFrom`, counts the heap allocations of the game's frames (not the pointer
    // player's) from that frame on.
    Result Play(int maxFrames, bool stopAtEnd = true, int hashEvery = 0, int countAllocationsFrom = 0);
    // Order-sensitive hash of the towers (entity, owner, garrison, level, active paths), the paths and
    // their unit lists, the units (entity, owner, type, kills, position) and the global generator's state.
    std::uint64_t Hash();

    SystemsRig& Rig() { return _rig; }

private:
    std::string BrokenInvariant(int frame);

    SystemsRig _rig;
    PointerPlayer _player;
    SignalRecorder* _rec = nullptr;
};

} // namespace Game::Testing
