/*
 * Copies the header's table of layer numbers and names into a scene's table.
 */
#include "game/World/WorldLayers.h"

#include "engine/Physics/LayerTable.h"

namespace Game::World {

void WorldLayers::Define(Engine::LayerTable& names) {
    for (const Entry& e : Table)
        names.Define(e.Layer, e.Name);
}

} // namespace Game::World
