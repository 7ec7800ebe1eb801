#pragma once

#include "framework/Services/QuibServiceBase.h"

namespace Game {

// Lets the tutorial switch the enemy AI off and on.
class EnemyService final : public Quib::QuibServiceBase {
public:
    bool IsEnemyActive() const { return _isEnemyActive; }
    void SetActiveEnemy(bool isActive) { _isEnemyActive = isActive; }

protected:
    void InitImpl(Quib::IQuibServicesInitData&, Quib::IQuibServicesContext&) override {
        _isEnemyActive = true;
    }

private:
    bool _isEnemyActive = false;
};

} // namespace Game
