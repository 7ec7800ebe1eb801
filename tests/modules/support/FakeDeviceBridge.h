#pragma once
#include "modules/Common/Utils/IDeviceBridge.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace ModulesTests {

// A device whose advertising id and install times the test sets; nullopt makes a read fail.
class FakeDeviceBridge final : public KestroModules::Common::Utils::IDeviceBridge {
public:
    std::optional<std::string> Id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    std::optional<InstallTimes> Times;
    bool Android = true;
    int Reads = 0;

    bool IsAndroid() const override { return Android; }
    std::string AdvertisingId() override {
        ++Reads;
        if (!Id) throw std::runtime_error("advertising id client not available");
        return *Id;
    }
    InstallTimes GetInstallTimes() override {
        if (!Times) throw std::runtime_error("package manager not available");
        return *Times;
    }
};

} // namespace ModulesTests
