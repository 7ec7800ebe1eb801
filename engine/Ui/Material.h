#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Named float properties an image's drawing reads (the flare sweep's "_FlarePosition").
// Shared between images until one takes its own copy.
struct Material {
    std::string name;
    std::map<std::string, float, std::less<>> floats;

    std::optional<float> GetFloat(std::string_view key) const {
        const auto it = floats.find(key);
        return it == floats.end() ? std::nullopt : std::optional<float>(it->second);
    }
    void SetFloat(std::string_view key, float v) {
        const auto it = floats.find(key);
        if (it != floats.end())
            it->second = v;
        else
            floats.emplace(std::string(key), v);
    }
};

} // namespace Engine
