#pragma once
#include <atomic>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <string>
#include <thread>

namespace ModulesTests {

// An http (or, with a certificate, https) server on 127.0.0.1 in this process, on a free
// port, for as long as the object lives. Routes are added before Start.
class LocalServer {
public:
    LocalServer() : _server(std::make_unique<httplib::Server>()) {}
    // https with the given certificate and key (PEM files).
    LocalServer(const std::filesystem::path& cert, const std::filesystem::path& key)
        : _server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())), _https(true) {}
    ~LocalServer() { Stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    httplib::Server& Http() { return *_server; }

    void Start() {
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        Stopping = true;
        if (_thread.joinable()) {
            _server->stop();
            _thread.join();
        }
    }
    int Port() const { return _port; }
    std::string BaseUrl() const {
        return std::string(_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port);
    }

    // Slow handlers watch this to end early when the test is over.
    std::atomic<bool> Stopping{false};

private:
    std::unique_ptr<httplib::Server> _server;
    bool _https = false;
    int _port = 0;
    std::thread _thread;
};

// A free port with nothing listening (bound, then closed).
int ClosedPort();

// Makes a self-signed certificate for 127.0.0.1 and localhost, and its key, as PEM files.
void MakeTestCertificate(const std::filesystem::path& cert, const std::filesystem::path& key);

} // namespace ModulesTests
