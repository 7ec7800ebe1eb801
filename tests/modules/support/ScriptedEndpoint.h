#pragma once
#include "tests/modules/support/LocalServer.h"

#include <atomic>
#include <mutex>
#include <string>

namespace ModulesTests {

// One endpoint of a local server whose answer the test sets; counts and keeps what it was sent.
class ScriptedEndpoint {
public:
    struct Answer {
        int Status = 200;
        std::string Body;
        bool Slow = false; // answers only after 3 s (or when the server stops)
    };

    ScriptedEndpoint(std::string method, std::string path) {
        auto handler = [this](const httplib::Request& q, httplib::Response& r) {
            Answer a;
            {
                std::lock_guard lock(_mutex);
                a = _answer;
                _lastBody = q.body;
                _lastContentType = q.get_header_value("Content-Type");
            }
            ++_hits;
            for (int i = 0; a.Slow && i < 300 && !_server.Stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.status = a.Status;
            r.set_content(a.Body, "application/json");
        };
        if (method == "POST")
            _server.Http().Post(path, handler);
        else
            _server.Http().Get(path, handler);
        _server.Start();
    }

    void Set(Answer answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }
    int Hits() const { return _hits; }
    std::string LastBody() const {
        std::lock_guard lock(_mutex);
        return _lastBody;
    }
    std::string LastContentType() const {
        std::lock_guard lock(_mutex);
        return _lastContentType;
    }
    std::string BaseUrl() const { return _server.BaseUrl(); }

private:
    mutable std::mutex _mutex;
    Answer _answer;
    std::string _lastBody;
    std::string _lastContentType;
    std::atomic<int> _hits{0};
    LocalServer _server; // last: stops before the state its handlers use goes
};

} // namespace ModulesTests
