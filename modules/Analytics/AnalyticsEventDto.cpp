/*
 * Assembles one event at a time in parallel arrays that share an index. StartNew rewinds the
 * count, and each AddParam writes the slot at the count and then moves it on. Growth happens after
 * a write, not before it, so a free slot is ready for the next one.
 */
#include "modules/Analytics/AnalyticsEventDto.h"

#include <functional>
#include <stdexcept>

namespace KestroModules::Analytics {

AnalyticsEventDto::AnalyticsEventDto()
    : ParamsNames(BASE_POOL_SIZE), ParamsTypes(BASE_POOL_SIZE), ParamsInts(BASE_POOL_SIZE),
      ParamsFloats(BASE_POOL_SIZE), ParamsBools(BASE_POOL_SIZE), ParamsStrings(BASE_POOL_SIZE) {}

void AnalyticsEventDto::StartNew(std::string_view name) {
    _name.assign(name);
    _hasName = true;
    // With 2 persistent parameters the next AddParam writes index 2, over whatever the previous
    // event left there.
    _paramsCount = _persistentParamsCount;
}

// Fills the slot's name and type without moving the count, so the caller can still store the value
// at the same index.
void AnalyticsEventDto::Begin(std::string_view name, EParamType type) {
    ParamsNames[_paramsCount].assign(name);
    ParamsTypes[_paramsCount] = type;
}

void AnalyticsEventDto::AddParam(std::string_view name, int value) {
    Begin(name, EParamType::Int);
    ParamsInts[_paramsCount] = value;
    IncParamsCount();
}

void AnalyticsEventDto::AddParam(std::string_view name, float value) {
    Begin(name, EParamType::Float);
    ParamsFloats[_paramsCount] = value;
    IncParamsCount();
}

void AnalyticsEventDto::AddParam(std::string_view name, bool value) {
    Begin(name, EParamType::Bool);
    ParamsBools[_paramsCount] = value;
    IncParamsCount();
}

void AnalyticsEventDto::AddParam(std::string_view name, std::string_view value) {
    Begin(name, EParamType::String);
    auto& slot = ParamsStrings[_paramsCount];
    if (slot)
        slot->assign(value); // reuses the slot's buffer
    else
        slot.emplace(value);
    IncParamsCount();
}

void AnalyticsEventDto::AddParam(std::string_view name, std::nullopt_t) {
    Begin(name, EParamType::String);
    // Clears any string left by an earlier event, which would otherwise be sent as this
    // parameter's value.
    ParamsStrings[_paramsCount].reset();
    IncParamsCount();
}

void AnalyticsEventDto::IncParamsCount() {
    ++_paramsCount;
    // The count stays below the capacity. The 16th parameter brings it to 16, so the arrays grow
    // to 32 before a 17th can be written. All six must grow together, since Begin and the value
    // writes index them without a check.
    if (_paramsCount < Capacity()) return;
    const auto size = static_cast<std::size_t>(_paramsCount) * 2;
    ParamsNames.resize(size);
    ParamsTypes.resize(size);
    ParamsInts.resize(size);
    ParamsFloats.resize(size);
    ParamsBools.resize(size);
    ParamsStrings.resize(size);
}

std::int32_t AnalyticsEventDto::GetHash() const {
    // Unsigned, so that the multiplication wraps with defined behaviour; the result becomes signed
    // only on return.
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](std::uint32_t component) { hash = (hash * 16777619u) ^ component; };
    // Standard hashes differ between library implementations, so compare results only within one
    // build. Parameter names and types are not mixed in: events that differ only in a parameter's
    // name get the same hash.
    mix(_hasName ? static_cast<std::uint32_t>(std::hash<std::string>{}(_name)) : 1u);
    mix(static_cast<std::uint32_t>(_paramsCount));
    for (int i = 0; i < _paramsCount; ++i) {
        switch (ParamsTypes[i]) {
        case EParamType::Int:
            mix(static_cast<std::uint32_t>(std::hash<std::int32_t>{}(ParamsInts[i])));
            break;
        case EParamType::Float:
            mix(static_cast<std::uint32_t>(std::hash<float>{}(ParamsFloats[i])));
            break;
        case EParamType::Bool:
            mix(static_cast<std::uint32_t>(std::hash<bool>{}(ParamsBools[i])));
            break;
        case EParamType::String:
            // A missing string mixes in 1, as a missing name does.
            mix(ParamsStrings[i] ? static_cast<std::uint32_t>(std::hash<std::string>{}(*ParamsStrings[i]))
                                 : 1u);
            break;
        default:
            throw std::out_of_range("analytics parameter type out of range");
        }
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace KestroModules::Analytics
