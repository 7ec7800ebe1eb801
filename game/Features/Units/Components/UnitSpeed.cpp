/*
 * Stores the new speed and raises the watched path's change counter, if there is one.
 */
#include "game/Features/Units/Components/UnitSpeed.h"

#include "game/Features/Path/Components/PathComp.h"

namespace Game::Features::Units::Components {

UnitSpeed& UnitSpeed::operator=(float value) {
    _value = value;
    if (_path) ++_path->SpeedChanges;
    return *this;
}

} // namespace Game::Features::Units::Components
