/*
 * Builds one named event in a reusable array of typed slots and converts the filled slots to SDK
 * parameters when it is reported. StartNew resets the count, each AddParam fills the next slot and
 * then counts it, and ReportEvent reads only the counted slots. The record is unchanged by
 * reporting, so it can be reported, copied or renamed again.
 */
#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"

#include "modules/Analytics/Sdk/IFirebaseSdk.h"

#include <stdexcept>

namespace KestroModules::Analytics::Firebase::Components {

void EventDataFirebase::StartNew(std::string_view name) {
    _argsCount = 0;
    // Shrinking keeps the vector's capacity, so later events seldom allocate the array again. The
    // slot that stays still holds old values until Set overwrites it.
    _args.resize(1);
    _name.assign(name);
}

Param& EventDataFirebase::Next() {
    if (_args.empty()) _args.resize(1);
    return _args[static_cast<std::size_t>(_argsCount)];
}

void EventDataFirebase::Count() {
    ++_argsCount;
    // Doubling keeps at least one free slot for Next. From a size of 1, the first parameter grows
    // the array to 2, the second to 4 and the fourth to 8, so seven parameters sit in an array of
    // 8.
    if (_argsCount >= static_cast<int>(_args.size())) _args.resize(static_cast<std::size_t>(_argsCount) * 2);
}

void EventDataFirebase::AddParam(std::string_view name, std::string_view value) {
    Next().Set(name, value);
    Count();
}
void EventDataFirebase::AddParam(std::string_view name, double value) {
    Next().Set(name, value);
    Count();
}
void EventDataFirebase::AddParam(std::string_view name, int value) {
    Next().Set(name, value);
    Count();
}
void EventDataFirebase::AddParam(std::string_view name, bool value) {
    Next().Set(name, std::string_view(value ? "true" : "false"));
    Count();
}

// Takes the array as it is, so argsCount must not exceed its size. For AddParam to follow, the
// array also needs a free slot after the counted ones, since Next does not grow a non-empty array.
void EventDataFirebase::SetData(std::string name, std::vector<Param> args, int argsCount) {
    _name = std::move(name);
    _args = std::move(args);
    _argsCount = argsCount;
}

void EventDataFirebase::ReportEvent(Sdk::IFirebaseSdk& sdk) const {
    if (_argsCount == 0) {
        sdk.LogEvent(_name, {});
        return;
    }
    const auto params = GetParams(_args, _argsCount);
    sdk.LogEvent(_name, params);
}

std::vector<Sdk::SdkParam> GetParams(const std::vector<Param>& args, int length) {
    std::vector<Sdk::SdkParam> out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        // Checked access: a length beyond the array throws std::out_of_range instead of reading
        // past its end.
        const Param& p = args.at(static_cast<std::size_t>(i));
        switch (p.Type) {
        case Param::EParamType::String:
            out.push_back(Sdk::SdkParam::Of(p.Name, std::string_view(p.StringValue)));
            break;
        case Param::EParamType::Int:
            out.push_back(Sdk::SdkParam::Of(p.Name, static_cast<std::int64_t>(p.IntValue)));
            break;
        case Param::EParamType::Double:
            out.push_back(Sdk::SdkParam::Of(p.Name, p.DoubleValue));
            break;
        default:
            throw std::out_of_range("parameter type out of range");
        }
    }
    return out;
}

} // namespace KestroModules::Analytics::Firebase::Components
