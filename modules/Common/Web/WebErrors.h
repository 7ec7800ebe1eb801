#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace KestroModules::Common::Web {

// The kinds of failure the web client tells apart in its log lines.

// The request did not finish within its time-out (or was cancelled).
class RequestTimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The address was refused before anything was sent (empty, not https, bad characters).
class AddressRefusedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer's body was larger than the client takes.
class ResponseTooLargeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any other failure of the transfer: no network, name resolution, TLS, a broken connection.
class TransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Several failures at once; each is logged in order.
class AggregateWebError : public std::runtime_error {
public:
    explicit AggregateWebError(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred."), Inner(std::move(inner)) {}
    std::vector<std::exception_ptr> Inner;
};

} // namespace KestroModules::Common::Web
