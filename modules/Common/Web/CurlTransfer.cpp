#include "modules/Common/Web/CurlTransfer.h"

#include "modules/Common/Web/WebErrors.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace KestroModules::Common::Web {

namespace {
CURL* Easy(void* p) {
    return static_cast<CURL*>(p);
}
CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}
} // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request)
    : _maxBody(request.MaxBodyBytes), _timeoutSec(request.TimeoutSec) {
    _easy = curl_easy_init();
    _multi = curl_multi_init();
    if (!_easy || !_multi) {
        _done = true;
        _error = std::make_exception_ptr(TransferError("could not create a transfer"));
        return;
    }
    CURL* e = Easy(_easy);
    const long timeoutMs = std::max(1L, static_cast<long>(request.TimeoutSec * 1000.f));
    curl_easy_setopt(e, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Loopback test servers are never reached through a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (!request.CaFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, request.CaFile.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, _errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    if (request.Body) {
        _requestBody = *request.Body;
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_requestBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, _requestBody.c_str());
    }
    if (request.Method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    if (!request.ContentType.empty()) {
        const std::string header = "Content-Type: " + request.ContentType;
        _headers = curl_slist_append(nullptr, header.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(_headers));
    }
    curl_multi_add_handle(Multi(_multi), e);
    Poll(); // start connecting now
}

CurlTransfer::~CurlTransfer() {
    if (_multi && _easy) curl_multi_remove_handle(Multi(_multi), Easy(_easy));
    if (_easy) curl_easy_cleanup(Easy(_easy));
    if (_multi) curl_multi_cleanup(Multi(_multi));
    if (_headers) curl_slist_free_all(static_cast<curl_slist*>(_headers));
}

std::size_t CurlTransfer::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    if (t._body.size() + n > t._maxBody) {
        t._tooLarge = true;
        return 0; // ends the transfer
    }
    t._body.append(data, n);
    return n;
}

bool CurlTransfer::Poll() {
    if (_done) return true;
    int running = 0;
    const CURLMcode mc = curl_multi_perform(Multi(_multi), &running);
    if (mc != CURLM_OK) {
        _done = true;
        _error = std::make_exception_ptr(TransferError(curl_multi_strerror(mc)));
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(_multi), &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == Easy(_easy)) Finish(msg->data.result);
    }
    return _done;
}

void CurlTransfer::Finish(int code) {
    _done = true;
    const auto result = static_cast<CURLcode>(code);
    if (result == CURLE_OK) {
        curl_easy_getinfo(Easy(_easy), CURLINFO_RESPONSE_CODE, &_status);
        return;
    }
    _body.clear(); // a failed transfer has read no body
    const std::string detail = _errorText[0] ? std::string(_errorText) : curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT)
        _error = std::make_exception_ptr(RequestTimeoutError(fmt::format(
            "The request was canceled due to the configured timeout of {} seconds elapsing.", _timeoutSec)));
    else if (_tooLarge)
        _error = std::make_exception_ptr(
            ResponseTooLargeError(fmt::format("The response body is larger than {} bytes.", _maxBody)));
    else
        _error = std::make_exception_ptr(TransferError(detail));
}

} // namespace KestroModules::Common::Web
