/*
 * Creates the debug console in the given scene and initialises it.
 */
#include "game/Startup/QaSetup.h"

#include "debugconsole/Console/QuibConsole.h"

namespace Game {

void QaSetup::Setup(Engine::Scene& scene) {
    QuibDebugConsole::Console::QuibConsole::Create(scene).Init();
}

} // namespace Game
