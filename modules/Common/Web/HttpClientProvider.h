#pragma once
#include "engine/Tasks/Task.h"
#include "modules/Common/Web/WebProviderResponse.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestroModules::Common::Web {

struct HttpRequest;

// The modules' one web client. Every request is bounded by the time-out given at
// construction, runs on libcurl's multi interface polled once per frame, finishes on the
// main thread and becomes one WebProviderResponse with one verbose log line (tag Web).
// Failures never escape as errors. Only https:// addresses are called (plain http:// only
// to a loopback address); an empty or refused address fails at once. Bodies over 64 KiB
// are refused. Requests may overlap and may outlive the client.
class HttpClientProvider {
public:
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;

    using FormData = std::vector<std::pair<std::string, std::string>>;

    // `caFile`: a PEM file of certificates trusted in place of the system's (tests).
    explicit HttpClientProvider(float requestTimeoutSec, std::string caFile = {});

    Engine::Task<WebProviderResponse> Get(std::string url) const;
    // A GET whose request carries `json` as an application/json body.
    Engine::Task<WebProviderResponse> Get(std::string url, std::string json) const;
    Engine::Task<WebProviderResponse> Post(std::string url, std::string postData,
                                           std::string mediaType) const;
    // An application/x-www-form-urlencoded POST of the pairs.
    Engine::Task<WebProviderResponse> Post(std::string url, FormData postData) const;
    // Repeats the request (a JSON POST of `content`, or a GET when it is empty) until it
    // succeeds, waiting by RetrySchedule in game time between tries.
    Engine::Task<WebProviderResponse> SendRequestInIntervalsAsync(std::string url, std::string content) const;

    float Timeout() const { return _currTimeout; }

    static std::string EncodeForm(const FormData& data);
    // How the pairs appear in log lines: names only, values hidden (they may be secrets).
    static std::string FormForLog(const FormData& data);

    // The outcome steps, each producing the result and its log line.
    static WebProviderResponse PerformRequest(std::string_view url, long status, std::string body,
                                              std::string_view data);
    // Sorts an error: several inner errors, a cancellation or time-out, anything else.
    static WebProviderResponse HandleError(std::string_view url, std::string body, std::exception_ptr error,
                                           std::string_view data);

private:
    static Engine::Task<WebProviderResponse> Send(HttpRequest request, std::string logData);
    static Engine::Task<WebProviderResponse> Repeat(HttpClientProvider client, std::string url,
                                                    std::string content);
    HttpRequest MakeRequest(std::string method, std::string url) const;

    std::string _contentType = "application/json";
    float _currTimeout;
    std::string _caFile;
};

} // namespace KestroModules::Common::Web
