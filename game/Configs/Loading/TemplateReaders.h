#pragma once

#include "game/Configs/ConfigAssets.h"

#include <memory>
#include <string>

namespace Game {

class JsonNode;

// One entry of each of the files under templates/: units, bullets, ranges, effects, skeletons.
class TemplateReaders {
public:
    static std::unique_ptr<TemplateUnit> Unit(const std::string& id, const JsonNode& n);
    static std::unique_ptr<TemplateBullet> Bullet(const std::string& id, const JsonNode& n,
                                                  const ConfigAssets& assets);
    static std::unique_ptr<TemplateRange> Range(const std::string& id, const JsonNode& n,
                                                const ConfigAssets& assets);
    static std::unique_ptr<TemplateEffect> Effect(const std::string& id, const JsonNode& n);
    static std::unique_ptr<SkeletonAsset> Skeleton(const std::string& id, const JsonNode& n);
};

} // namespace Game
