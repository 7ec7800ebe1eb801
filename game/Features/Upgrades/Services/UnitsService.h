#pragma once

#include "framework/Services/QuibServiceBase.h"
#include "game/Configs/EUnitType.h"

namespace Game {

class ModelArea;
class ModelAreaUnit;
struct ConfigAreas;
struct ConfigPlayerUnit;

// The human player's unit levels and unlocks, against the current area's level tables.
class UnitsService final : public Quib::QuibServiceBase {
public:
    // In the results of the next-level lookups: there is no next level.
    static constexpr int NoNextLevel = 999;

    int GetDamage(EUnitType type) const;
    int GetNextLvlDamage(EUnitType type) const;
    int GetNextLvlCostMs(EUnitType type) const;
    // The current level itself.
    int GetLevelDamage(EUnitType type) const;
    // Unchecked: callers look for NoNextLevel first.
    void IncLvl(EUnitType type);
    bool IsUnlocked(EUnitType type) const;
    void UnlockUnit(int index);
    // Three locked entries at level 0 when the model has none; a loaded array stays.
    void InitData();
    // A new area begins: spawn-time level 0, every type locked at level 0, then the types configured
    // for the area unlocked (against the area now current in the model).
    void ResetUnits(int area);

protected:
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override;

private:
    // The current area's table of a type; null when the area has none or it is empty.
    const ConfigPlayerUnit* Table(EUnitType type) const;
    ModelAreaUnit& Unit(EUnitType type) const;
    ModelArea& Model() const;

    ModelArea* _modelArea = nullptr;
    const ConfigAreas* _configAreas = nullptr;
};

} // namespace Game
