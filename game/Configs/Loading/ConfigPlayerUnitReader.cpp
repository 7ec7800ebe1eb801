#include "game/Configs/Loading/ConfigPlayerUnitReader.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

std::unique_ptr<ConfigPlayerUnit> ConfigPlayerUnitReader::Read(const std::string& id, const JsonNode& n) {
    n.ExpectObject({"Lvls"});
    auto unit = std::make_unique<ConfigPlayerUnit>();
    unit->Id = id;
    const auto lvls = n.Field("Lvls");
    const auto count = lvls.ArraySize();
    if (count == 0) lvls.Fail("at least one level");
    for (std::size_t i = 0; i < count; ++i) {
        const auto l = lvls.At(i);
        l.ExpectObject({"CostMs", "Damage"});
        LvlDesc d{l.Int("CostMs"), l.Int("Damage")};
        ExpectAuthoredAmount(l.Field("CostMs"), d.CostMs, false);
        ExpectAuthoredAmount(l.Field("Damage"), d.Damage, true);
        unit->Lvls.push_back(d);
    }
    return unit;
}

} // namespace Game
