#pragma once

#include "framework/Services/QuibServiceBase.h"

#include <cstddef>

namespace Game {

// The play-mode flag: production, paths, the enemy and turrets act only while it is on.
// And the unit lists the battle has made, which bound what a frame does per list: no more lists than
// these are walked, and units walk only the lists of sending ends, which have room for a garrison; a
// list yields at most one arrival a frame. Room for what a frame writes per list is made from them when
// lists are made (a frame that asks the heap anyway).
class BattleService final : public Quib::QuibServiceBase {
public:
    bool IsPlayMode() const { return _isPlayMode; }
    void SetPlayMode(bool isActive) { _isPlayMode = isActive; }
    std::size_t UnitListsMade() const { return _unitListsMade; }
    std::size_t UnitListsWithRoom() const { return _unitListsWithRoom; }
    void SetUnitLists(std::size_t made, std::size_t withRoom) {
        _unitListsMade = made;
        _unitListsWithRoom = withRoom;
    }

protected:
    void InitImpl(Quib::IQuibServicesInitData&, Quib::IQuibServicesContext&) override {}

private:
    bool _isPlayMode = false;
    std::size_t _unitListsMade = 0;
    std::size_t _unitListsWithRoom = 0;
};

} // namespace Game
