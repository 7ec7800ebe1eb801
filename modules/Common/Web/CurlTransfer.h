#pragma once
#include "modules/Common/Web/HttpRequest.h"

#include <exception>
#include <string>

namespace KestroModules::Common::Web {

// One request on libcurl's multi interface, moved on without blocking by Poll (the web
// client polls it once per frame on the main thread). TLS is verified, redirects are not
// followed, only http and https are spoken, the body is capped.
class CurlTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // True once the transfer has finished, with a response or an error.
    bool Poll();
    bool IsDone() const { return _done; }

    // Once done: the failure (null when a response arrived), its status and body.
    std::exception_ptr Error() const { return _error; }
    long Status() const { return _status; }
    const std::string& Body() const { return _body; }

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void Finish(int code);

    void* _easy = nullptr;
    void* _multi = nullptr;
    void* _headers = nullptr;
    std::string _requestBody;
    std::string _body;
    std::size_t _maxBody;
    float _timeoutSec;
    bool _tooLarge = false;
    bool _done = false;
    long _status = 0;
    std::exception_ptr _error;
    char _errorText[256] = {};
};

} // namespace KestroModules::Common::Web
