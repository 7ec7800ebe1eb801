#pragma once

#include "game/Configs/SpriteAsset.h"

#include <memory>
#include <string>

namespace Game {

class JsonNode;

// One entry of sprites.json.
class SpriteAssetReader {
public:
    static std::unique_ptr<SpriteAsset> Read(const std::string& id, const JsonNode& n);
};

} // namespace Game
