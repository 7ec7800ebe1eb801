#pragma once
#include <string>

namespace KestroModules::Common::Web {

// The outcome of one request: never an error, always a record.
struct WebProviderResponse {
    // The server answered with a status from 200 to 299.
    bool IsSuccessful = false;
    // The body as text (also for a failure status); empty when the request ended in an error.
    std::string Message;
};

} // namespace KestroModules::Common::Web
