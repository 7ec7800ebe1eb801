#pragma once
#include "modules/Common/Utils/IDeviceBridge.h"

namespace KestroModules::Common::Utils {

// The desktop's stand-in for the device: not Android; its advertising id is a fresh random
// id (the modules keep the first one they read); it knows no install times.
class DesktopDeviceBridge final : public IDeviceBridge {
public:
    bool IsAndroid() const override { return false; }
    std::string AdvertisingId() override;
    InstallTimes GetInstallTimes() override;
};

} // namespace KestroModules::Common::Utils
