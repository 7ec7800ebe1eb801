#pragma once
#include <cstdint>
#include <string_view>

namespace KestroModules::Analytics::Sdk {

// One typed parameter or user property handed to an analytics SDK; views into the caller's
// storage, valid for the call.
struct SdkParam {
    enum class EType { Int, Double, Bool, String };
    std::string_view Name;
    EType Type = EType::String;
    std::int64_t Int = 0;
    double Double = 0;
    bool Bool = false;
    std::string_view String;

    static SdkParam Of(std::string_view name, std::int64_t v) { return {name, EType::Int, v, 0, false, {}}; }
    static SdkParam Of(std::string_view name, double v) { return {name, EType::Double, 0, v, false, {}}; }
    static SdkParam Of(std::string_view name, bool v) { return {name, EType::Bool, 0, 0, v, {}}; }
    static SdkParam Of(std::string_view name, std::string_view v) {
        return {name, EType::String, 0, 0, false, v};
    }
};

} // namespace KestroModules::Analytics::Sdk
