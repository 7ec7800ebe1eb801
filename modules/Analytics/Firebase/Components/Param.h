/*
 * A reusable tagged value in which each Set overload writes the name, the type and the one value
 * field that belongs to that type.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace KestroModules::Analytics::Firebase::Components {

// One typed parameter of an event of the second service.
struct Param {
    enum class EParamType : std::int32_t { Double = 0, Int = 1, String = 2 };

    std::string Name;
    // Tells which value field is current. The other two may hold leftovers from an earlier use of
    // the slot, so read Type first, as GetParams does.
    EParamType Type = EParamType::Double;
    double DoubleValue = 0;
    int IntValue = 0;
    std::string StringValue;

    void Set(std::string_view name, std::string_view value) {
        Name.assign(name);
        Type = EParamType::String;
        StringValue.assign(value);
    }
    void Set(std::string_view name, double value) {
        Name.assign(name);
        Type = EParamType::Double;
        DoubleValue = value;
    }
    void Set(std::string_view name, int value) {
        Name.assign(name);
        Type = EParamType::Int;
        IntValue = value;
    }
};

} // namespace KestroModules::Analytics::Firebase::Components
