#pragma once

#include "framework/Pools/QuibDataPtr.h"

#include <any>
#include <string>

namespace KestroUiKit::Screens::ScreenSystems {

// Payload a show command hands to the screen's shown event. The default record means "no data".
// Ref holds any copyable value; keep it small (a pointer or a handle), it is copied with the record.
struct ScreenData {
    int Int = 0;
    std::string Str;
    Quib::QuibDataPtr Ptr;
    std::any Ref;
};

} // namespace KestroUiKit::Screens::ScreenSystems
