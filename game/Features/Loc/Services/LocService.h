#pragma once

#include "framework/Services/QuibServiceBase.h"

namespace Game {

class ModelArea;
struct ConfigAreas;
struct ConfigArea;
struct ConfigLoc;

// Which area and location the progress stands on, and their configuration.
class LocService final : public Quib::QuibServiceBase {
public:
    int CurrentArea() const;
    int CurrentLoc() const;
    void SetArea(int index);
    void SetLoc(int index);
    // Indices outside the configuration are content errors and throw.
    const ConfigArea& GetCurrentAreaConfig() const;
    const ConfigLoc& GetCurrentLocConfig() const;
    // 0 when the location has no entry for the type.
    int GetDamageEnemyOnLoc(int unitType) const;
    int GetDamageNeutralOnLoc(int unitType) const;

protected:
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override;

private:
    ModelArea& Model() const;

    ModelArea* _modelArea = nullptr;
    const ConfigAreas* _configAreas = nullptr;
};

} // namespace Game
