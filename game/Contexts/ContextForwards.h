#pragma once

// Types the game's contexts hand out but do not need to know.
namespace Quib {
class QuibPoolsContext;
class QuibSaver;
} // namespace Quib
namespace Engine {
class Localization;
}
namespace KestroUiKit::Display {
class DisplayHandler;
}
namespace KestroModules::Cultures {
class CulturesManager;
}
namespace Game {
struct ConfigsCtx;
class ModelsCtx;
class QuibCtx;
} // namespace Game
namespace Game::UI {
class UiCtx;
}
namespace Game::World {
class WorldCtx;
}
namespace Game::Globals::Analytics {
class AnalyticsManager;
}
