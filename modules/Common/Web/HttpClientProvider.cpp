#include "modules/Common/Web/HttpClientProvider.h"

#include "engine/Tasks/Waits.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/Extensions.h"
#include "modules/Common/Web/CurlTransfer.h"
#include "modules/Common/Web/HttpRequest.h"
#include "modules/Common/Web/RetrySchedule.h"
#include "modules/Common/Web/WebAddress.h"
#include "modules/Common/Web/WebErrors.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace KestroModules::Common::Web {

using Logs::ELogLevel;
using Logs::ELogTag;
using Logs::ModulesLogger;
using Utils::Extensions;

namespace {

std::string DataPart(std::string_view data) {
    return data.empty() ? std::string() : fmt::format(", data: {}", data);
}

void LogVerbose(const std::string& line) {
    ModulesLogger::Verbose(ELogTag::Web, line);
}

std::string Escaped(const std::string& raw) {
    std::unique_ptr<char, void (*)(void*)> out(
        curl_easy_escape(nullptr, raw.c_str(), static_cast<int>(raw.size())), curl_free);
    return out ? std::string(out.get()) : std::string();
}

} // namespace

HttpClientProvider::HttpClientProvider(float requestTimeoutSec, std::string caFile)
    : _currTimeout(requestTimeoutSec), _caFile(std::move(caFile)) {}

HttpRequest HttpClientProvider::MakeRequest(std::string method, std::string url) const {
    HttpRequest r;
    r.Method = std::move(method);
    r.Url = std::move(url);
    r.TimeoutSec = _currTimeout;
    r.CaFile = _caFile;
    r.MaxBodyBytes = MaxBodyBytes;
    return r;
}

Engine::Task<WebProviderResponse> HttpClientProvider::Get(std::string url) const {
    return Send(MakeRequest("GET", std::move(url)), {});
}

Engine::Task<WebProviderResponse> HttpClientProvider::Get(std::string url, std::string json) const {
    auto r = MakeRequest("GET", std::move(url));
    r.Body = std::move(json);
    r.ContentType = _contentType;
    return Send(std::move(r), {});
}

Engine::Task<WebProviderResponse> HttpClientProvider::Post(std::string url, std::string postData,
                                                           std::string mediaType) const {
    auto r = MakeRequest("POST", std::move(url));
    // The body may carry what must not be logged: the line names only its size.
    std::string logData = fmt::format("({} bytes of {})", postData.size(), mediaType);
    r.Body = std::move(postData);
    r.ContentType = std::move(mediaType);
    return Send(std::move(r), std::move(logData));
}

Engine::Task<WebProviderResponse> HttpClientProvider::Post(std::string url, FormData postData) const {
    auto r = MakeRequest("POST", std::move(url));
    r.Body = EncodeForm(postData);
    r.ContentType = "application/x-www-form-urlencoded";
    return Send(std::move(r), FormForLog(postData));
}

Engine::Task<WebProviderResponse> HttpClientProvider::SendRequestInIntervalsAsync(std::string url,
                                                                                  std::string content) const {
    return Repeat(*this, std::move(url), std::move(content));
}

std::string HttpClientProvider::EncodeForm(const FormData& data) {
    std::string out;
    for (const auto& [key, value] : data) {
        if (!out.empty()) out.push_back('&');
        out += Escaped(key);
        out.push_back('=');
        out += Escaped(value);
    }
    return out;
}

std::string HttpClientProvider::FormForLog(const FormData& data) {
    std::string out = "[";
    for (const auto& [key, value] : data) {
        if (out.size() > 1) out += ", ";
        out += fmt::format("{}=<hidden>", Extensions::ForLog(key, 64));
    }
    return out + "]";
}

WebProviderResponse HttpClientProvider::PerformRequest(std::string_view url, long status, std::string body,
                                                       std::string_view data) {
    WebProviderResponse result{status >= 200 && status <= 299, std::move(body)};
    if (ModulesLogger::IsOn(ELogLevel::Verbose)) {
        const auto endpoint = Extensions::GetEndPoint(url);
        const auto shown = Extensions::ForLog(result.Message);
        if (result.IsSuccessful)
            LogVerbose(fmt::format("[{}] Msg: {}, url: {}", status, shown, endpoint));
        else
            LogVerbose(fmt::format("[{}] Msg: {}{}, url: {}", status, shown, DataPart(data), endpoint));
    }
    return result;
}

WebProviderResponse HttpClientProvider::HandleError(std::string_view url, std::string body,
                                                    std::exception_ptr error, std::string_view data) {
    const auto endpoint = Extensions::GetEndPoint(url);
    const auto message = [](const std::exception& e) { return Extensions::ForLog(e.what()); };
    std::string line;
    try {
        std::rethrow_exception(error);
    } catch (const AggregateWebError& e) {
        line = fmt::format("[Aggr] url: {}", endpoint);
        for (const auto& inner : e.Inner) {
            try {
                std::rethrow_exception(inner);
            } catch (const std::exception& i) {
                line += fmt::format("| [{}] Msg: {}", Extensions::GetShortType(i), message(i));
            } catch (...) {
                line += "| [Unknown] Msg: ";
            }
        }
        line += DataPart(data);
    } catch (const RequestTimeoutError& e) {
        line = fmt::format("[{}], url: {}, Msg: {}{}", Extensions::GetShortType(e), endpoint, message(e),
                           DataPart(data));
    } catch (const std::exception& e) {
        line = fmt::format("[{}] url: {}, Msg: {}{}", Extensions::GetShortType(e), endpoint, message(e),
                           DataPart(data));
    } catch (...) {
        line = fmt::format("[Unknown] url: {}, Msg: {}", endpoint, DataPart(data));
    }
    LogVerbose(line);
    return {false, std::move(body)};
}

Engine::Task<WebProviderResponse> HttpClientProvider::Send(HttpRequest request, std::string logData) {
    std::string body; // what was read before an error: nothing, a failed transfer reads no body
    if (auto refusal = WebAddress::Refusal(request.Url))
        co_return HandleError(request.Url, body, std::make_exception_ptr(AddressRefusedError(*refusal)),
                              logData);
    CurlTransfer transfer(request);
    while (!transfer.Poll())
        co_await Engine::NextFrame();
    if (transfer.Error()) co_return HandleError(request.Url, body, transfer.Error(), logData);
    co_return PerformRequest(request.Url, transfer.Status(), transfer.Body(), logData);
}

Engine::Task<WebProviderResponse> HttpClientProvider::Repeat(HttpClientProvider client, std::string url,
                                                             std::string content) {
    RetrySchedule schedule;
    for (;;) {
        WebProviderResponse result;
        if (content.empty())
            result = co_await client.Get(url);
        else
            result = co_await client.Post(url, content, "application/json");
        if (result.IsSuccessful) co_return result;
        co_await Engine::Delay(schedule.NextWait());
    }
}

} // namespace KestroModules::Common::Web
