#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KestroModules::Analytics {

// The one reusable record in which an event is assembled before every provider gets it:
// start by name, add typed parameters, send. Storage grows by doubling and is reused, so
// events allocate nothing once warm. A prefix of parameters can be made persistent.
class AnalyticsEventDto {
public:
    enum class EParamType : std::int32_t { Int = 0, Float = 1, Bool = 2, String = 3 };
    static constexpr int BASE_POOL_SIZE = 16;

    AnalyticsEventDto();

    // The persistent parameters stay; the rest of the previous event is dropped.
    void StartNew(std::string_view name);
    void AddParam(std::string_view name, int value);
    void AddParam(std::string_view name, float value);
    void AddParam(std::string_view name, bool value);
    void AddParam(std::string_view name, std::string_view value);
    void AddParam(std::string_view name, const char* value) { AddParam(name, std::string_view(value)); }
    void AddParam(std::string_view name, const std::string& value) {
        AddParam(name, std::string_view(value));
    }
    // A missing string is carried as missing.
    void AddParam(std::string_view name, std::nullopt_t);
    void MakeCurrParamsPersistent() { _persistentParamsCount = _paramsCount; }

    const std::string& Name() const { return _name; }
    int ParamsCount() const { return _paramsCount; }
    int PersistentParamsCount() const { return _persistentParamsCount; }
    int Capacity() const { return static_cast<int>(ParamsNames.size()); }
    // FNV-1 over the name, the count and each parameter's value.
    std::int32_t GetHash() const;

    // Parameter i is named ParamsNames[i], of type ParamsTypes[i], its value at index i of the
    // array of that type; the other arrays' entries at i are stale.
    std::vector<std::string> ParamsNames;
    std::vector<EParamType> ParamsTypes;
    std::vector<std::int32_t> ParamsInts;
    std::vector<float> ParamsFloats;
    std::vector<bool> ParamsBools;
    std::vector<std::optional<std::string>> ParamsStrings;

private:
    void Begin(std::string_view name, EParamType type);
    void IncParamsCount();

    std::string _name;
    bool _hasName = false;
    int _paramsCount = 0;
    int _persistentParamsCount = 0;
};

constexpr std::string_view EnumName(AnalyticsEventDto::EParamType value) {
    switch (value) {
    case AnalyticsEventDto::EParamType::Int:
        return "Int";
    case AnalyticsEventDto::EParamType::Float:
        return "Float";
    case AnalyticsEventDto::EParamType::Bool:
        return "Bool";
    case AnalyticsEventDto::EParamType::String:
        return "String";
    }
    return {};
}

} // namespace KestroModules::Analytics
