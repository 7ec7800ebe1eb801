#pragma once

#include "framework/Services/QuibServiceBase.h"

namespace Game {

// The play-mode flag: production, paths, the enemy and turrets act only while it is on.
class BattleService final : public Quib::QuibServiceBase {
public:
    bool IsPlayMode() const { return _isPlayMode; }
    void SetPlayMode(bool isActive) { _isPlayMode = isActive; }

protected:
    void InitImpl(Quib::IQuibServicesInitData&, Quib::IQuibServicesContext&) override {}

private:
    bool _isPlayMode = false;
};

} // namespace Game
