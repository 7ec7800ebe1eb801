#pragma once
#include "modules/Analytics/Firebase/Components/Param.h"
#include "modules/Analytics/Sdk/SdkParam.h"

#include <string>
#include <string_view>
#include <vector>

namespace KestroModules::Analytics::Sdk {
class IFirebaseSdk;
}

namespace KestroModules::Analytics::Firebase::Components {

// An event of the second service being built; the array may be longer than the count.
class EventDataFirebase {
public:
    void StartNew(std::string_view name);
    void AddParam(std::string_view name, std::string_view value);
    void AddParam(std::string_view name, const char* value) { AddParam(name, std::string_view(value)); }
    void AddParam(std::string_view name, double value);
    void AddParam(std::string_view name, int value);
    // Sent as the text "true" or "false".
    void AddParam(std::string_view name, bool value);

    void ReportEvent(Sdk::IFirebaseSdk& sdk) const;
    // An independent copy: same name, the whole array, the same count.
    EventDataFirebase GetCopy() const { return *this; }
    void SetData(std::string name, std::vector<Param> args, int argsCount);

    const std::string& Name() const { return _name; }
    int ArgsCount() const { return _argsCount; }
    const std::vector<Param>& Args() const { return _args; }

private:
    Param& Next();
    void Count();

    std::string _name;
    std::vector<Param> _args;
    int _argsCount = 0;
};

// The SDK's parameters for the first `length` ones.
std::vector<Sdk::SdkParam> GetParams(const std::vector<Param>& args, int length);

} // namespace KestroModules::Analytics::Firebase::Components
