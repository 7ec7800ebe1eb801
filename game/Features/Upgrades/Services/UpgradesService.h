#pragma once

#include "framework/Services/QuibServiceBase.h"

namespace Game {

class ModelArea;
struct ConfigAreas;
struct ConfigArea;

// The spawn-time upgrade: each level takes seconds off the player's production intervals.
class UpgradesService final : public Quib::QuibServiceBase {
public:
    int GetSpawnTimeBonusLvl() const;
    float GetSpawnTimeBonusValue() const;
    bool IsTimeBonusMax() const;
    // Saturates at the last configured level.
    void IncSpawnTimeBonusLvl();

protected:
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override;

private:
    const ConfigArea& CurrentArea() const;
    ModelArea& Model() const;

    ModelArea* _modelArea = nullptr;
    const ConfigAreas* _configAreas = nullptr;
};

} // namespace Game
