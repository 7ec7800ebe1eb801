#pragma once

namespace Game::Features::Path::Components {
struct PathComp;
}

namespace Game::Features::Units::Components {

// A unit's walking speed in world units per second. The walk keeps a copy of it beside the unit in
// the list the unit walks, and from the unit's first step on the speed remembers that path: a new
// speed set here (from a number or from another speed) marks the path, whose units the walk then
// takes afresh. The path also tells a kill where the unit is listed. A copy of the component (a
// tower's cache, a spawn command) remembers no path, and resetting the component (assigning a fresh
// one) forgets it without a word.
//
// The path is a pointer into the path pool, whose records never move or go while the battle's
// entities live; a path gone since, or a record used again by another path, is only a wrong guess:
// a needless fresh look at its units, a search that finds nothing and falls back.
class UnitSpeed {
public:
    UnitSpeed() = default;
    UnitSpeed(float value) : _value(value) {} // NOLINT(google-explicit-constructor): a plain number
    UnitSpeed(const UnitSpeed& other) : _value(other._value) {}
    UnitSpeed(UnitSpeed&& other) noexcept : _value(other._value) {}
    ~UnitSpeed() = default;
    UnitSpeed& operator=(float value);
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning itself sets the same speed
    UnitSpeed& operator=(const UnitSpeed& other) { return *this = other._value; }
    UnitSpeed& operator=(UnitSpeed&& other) noexcept {
        _value = other._value;
        _path = nullptr;
        return *this;
    }
    operator float() const { return _value; } // NOLINT(google-explicit-constructor): reads as a number

    // The walk's: the path the unit walks, from its first step on it.
    void Watch(Path::Components::PathComp* path) { _path = path; }
    Path::Components::PathComp* WalkedPath() const { return _path; }

private:
    Path::Components::PathComp* _path = nullptr;
    float _value = 0.f;
};

} // namespace Game::Features::Units::Components
