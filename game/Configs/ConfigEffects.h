#pragma once

namespace Game {

struct TemplateEffect;

struct ConfigEffects {
    const TemplateEffect* UpTowerPS = nullptr;
    const TemplateEffect* DownTowerPS = nullptr;
    const TemplateEffect* PoofTowerPS = nullptr;
};

} // namespace Game
