/*
 * Runs the HTTP client against local servers and checks, for each kind of outcome, both the
 * returned result and the log line. Requests finish while the test runs frames on a fake clock, so
 * a task is first driven to its end and then read. Failures come back as unsuccessful results, not
 * as exceptions, and the log tells their cause. Later tests cover repeated requests, whose waits
 * are in game time, and certificate checks over HTTPS.
 */
#include "modules/Common/Web/HttpClientProvider.h"

#include "modules/Common/Web/RetrySchedule.h"
#include "modules/Common/Web/WebErrors.h"
#include "tests/modules/support/LocalServer.h"
#include "tests/modules/support/ModulesTestSupport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace KestroModules::Common::Web;
using namespace ModulesTests;

namespace {

// The routes are registered before the server starts. The client is declared last, so it is
// destroyed first, while the server, clock and log still exist.
class HttpClientProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.Http();
        s.Get("/ok",
              [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("not here", "text/plain");
        });
        s.Post("/check_tester", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("boom", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
        });
        s.Get("/echo", [](const httplib::Request& q, httplib::Response& r) {
            // The server does not read a GET's body; its length shows it was sent.
            r.set_content("GET|" + q.get_header_value("Content-Type") + "|" +
                              q.get_header_value("Content-Length"),
                          "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            // Up to 300 × 10 ms = 3 s, well past the 0.3 s time-out of the test that asks for it;
            // checking Stopping lets the server shut down without sitting out the rest.
            for (int i = 0; i < 300 && !server.Stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            // One byte over the limit, the smallest body that must be refused.
            r.set_content(std::string(HttpClientProvider::MaxBodyBytes + 1, 'x'), "text/plain");
        });
        s.Get("/multiline",
              [](const httplib::Request&, httplib::Response& r) { r.set_content("a\nb", "text/plain"); });
        server.Start();
    }

    WebProviderResponse Finish(const Engine::Task<WebProviderResponse>& task) {
        clock.RunUntilDone(task);
        return task.Result();
    }
    std::string Url(std::string_view path) const { return server.BaseUrl() + std::string(path); }

    LogRecorder log;
    FrameClock clock;
    LocalServer server;
    HttpClientProvider client{2.f};
};

TEST_F(HttpClientProviderTest, AnswersBecomeResultsWithOneLogLineEach) {
    // Message is the body as received, while Line holds it escaped: a newline in the body is
    // logged as a backslash and an n.
    struct Case {
        const char* Path;
        bool Ok;
        const char* Message;
        const char* Line;
    };
    const Case cases[] = {
        {"/ok", true, "hello", "[200] Msg: hello, url: ok"},
        {"/missing", false, "not here", "[404] Msg: not here, url: missing"},
        {"/multiline", true, "a\nb", "[200] Msg: a\\nb, url: multiline"},
    };
    for (const auto& c : cases) {
        log.Clear();
        const auto r = Finish(client.Get(Url(c.Path)));
        EXPECT_EQ(r.IsSuccessful, c.Ok) << c.Path;
        EXPECT_EQ(r.Message, c.Message) << c.Path;
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.Line}) << c.Path;
        EXPECT_EQ(log.Lines.at(0).Tag, ELogTag::Web);
        // A 404 is logged as Verbose too, so the event does not tell success from failure.
        EXPECT_EQ(log.Lines.at(0).Event, ModulesLogger::EEvent::Verbose);
    }
}

TEST_F(HttpClientProviderTest, FailureStatusOfAFormPostLogsTheDataPartWithoutValues) {
    // The key hash256 shows up in the log line, but its value is replaced by a placeholder.
    const auto r = Finish(client.Post(Url("/check_tester"), {{"hash256", "SECRETHASH"}}));
    EXPECT_FALSE(r.IsSuccessful);
    EXPECT_EQ(r.Message, "boom");
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"[500] Msg: boom, data: [hash256=<hidden>], url: check_tester"});
}

TEST_F(HttpClientProviderTest, FormPostIsUrlEncoded) {
    const auto r = Finish(client.Post(Url("/echo"), {{"hash256", "A B&C=D"}, {"k", "é"}}));
    EXPECT_TRUE(r.IsSuccessful);
    // A space becomes %20 rather than a plus sign, and & and = inside a value become %26 and %3D,
    // so they can't be mistaken for the separators between pairs. The é is encoded byte by byte as
    // %C3%A9.
    EXPECT_EQ(r.Message, "application/x-www-form-urlencoded|hash256=A%20B%26C%3DD&k=%C3%A9");
}

TEST_F(HttpClientProviderTest, GetWithJsonCarriesItAsTheBody) {
    const auto r = Finish(client.Get(Url("/echo"), R"({"a":1})"));
    // The 7 is the length of {"a":1} in bytes.
    EXPECT_EQ(r.Message, "GET|application/json|7");
}

TEST_F(HttpClientProviderTest, SlowerThanTheTimeOutIsACancellationWithAnEmptyMessage) {
    HttpClientProvider quick(0.3f);
    const auto r = Finish(quick.Get(Url("/slow")));
    EXPECT_FALSE(r.IsSuccessful);
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "[RequestTimeoutError], url: slow, Msg: The request was canceled due to the "
                               "configured timeout of 0.3 seconds elapsing."});
}

TEST_F(HttpClientProviderTest, OversizedBodyIsRefused) {
    const auto r = Finish(client.Get(Url("/big")));
    EXPECT_FALSE(r.IsSuccessful);
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{
                  "[ResponseTooLargeError] url: big, Msg: The response body is larger than 65536 bytes."});
}

TEST_F(HttpClientProviderTest, RefusedConnectionFailsFast) {
    // A 30 s time-out with a 5 s bound below tells a refused connection from one that merely timed
    // out.
    HttpClientProvider patient(30.f);
    const auto start = std::chrono::steady_clock::now();
    const auto r = Finish(patient.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/get_time"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(r.IsSuccessful);
    ASSERT_EQ(log.Lines.size(), 1u);
    // rfind with position 0 is a starts-with test; the error text after the prefix is left open.
    EXPECT_EQ(log.Lines[0].Text.rfind("[TransferError] url: get_time, Msg: ", 0), 0u) << log.Lines[0].Text;
}

TEST_F(HttpClientProviderTest, MalformedAnswerIsAFailure) {
    // A server that answers anything but HTTP.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname below reads it back for the
    // address.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::listen(fd, 1);
    std::thread junk([fd] {
        const int c = ::accept(fd, nullptr, nullptr);
        char buf[512];
        // The request is read before the reply, since closing a socket with unread input can reset
        // the connection and lose what was sent.
        [[maybe_unused]] auto n = ::read(c, buf, sizeof buf);
        const char reply[] = "garbage that is not a status line\r\n\r\n";
        n = ::write(c, reply, sizeof reply - 1);
        ::close(c);
    });
    const auto r = Finish(client.Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x"));
    // The thread uses fd in accept, so it has to end before the socket is closed.
    junk.join();
    ::close(fd);
    EXPECT_FALSE(r.IsSuccessful);
    EXPECT_EQ(r.Message, "");
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].Text.rfind("[TransferError] url: x, Msg: ", 0), 0u) << log.Lines[0].Text;
}

TEST_F(HttpClientProviderTest, RefusedAddressesFailAtOnce) {
    struct Case {
        const char* Url;
        const char* Line;
    };
    // ftp is refused even to a loopback address, whereas plain http is let through there, which
    // the other tests of this fixture rely on.
    const Case cases[] = {
        {"/v1/ip/country.json", "[AddressRefusedError] url: country.json, Msg: the address has no https:// "
                                "base (is the base address "
                                "setting empty?)"},
        {"http://example.com/check_tester", "[AddressRefusedError] url: check_tester, Msg: plain http:// is "
                                            "allowed only to a loopback address; use "
                                            "https://"},
        {"ftp://127.0.0.1/get_time",
         "[AddressRefusedError] url: get_time, Msg: only https:// addresses are allowed"},
        {"https://host/a b",
         "[AddressRefusedError] url: a b, Msg: the address holds a space or a control character"},
    };
    for (const auto& c : cases) {
        log.Clear();
        const auto task = client.Get(c.Url);
        // The task is done with no frame run: the address is checked before a request goes out.
        ASSERT_TRUE(task.IsDone()) << c.Url;
        EXPECT_FALSE(task.Result().IsSuccessful);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.Line});
    }
}

TEST(HttpClientProviderErrors, SeveralInnerErrorsAreLoggedInOrder) {
    LogRecorder log;
    // Two failures wrapped in one. In the log line each keeps its own type name and message, while
    // the address and the data are written once.
    const auto error =
        std::make_exception_ptr(AggregateWebError({std::make_exception_ptr(TransferError("first")),
                                                   std::make_exception_ptr(RequestTimeoutError("second"))}));
    const auto r = HttpClientProvider::HandleError("https://h/check_tester", "", error, "[hash256=<hidden>]");
    EXPECT_FALSE(r.IsSuccessful);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "[Aggr] url: check_tester| [TransferError] Msg: first| [RequestTimeoutError] "
                               "Msg: second, data: [hash256=<hidden>]"});
}

TEST(RetrySchedule, FiveSecondsThirteenTimesThenThirtyForEver) {
    RetrySchedule schedule;
    std::vector<float> waits;
    for (int i = 0; i < 20; ++i)
        waits.push_back(schedule.NextWait());
    // Indexes 0 to 12 hold 5 s, 65 s in all; resize fills indexes 13 to 19 with 30 s.
    std::vector<float> expected(13, 5.f);
    expected.resize(20, 30.f);
    EXPECT_EQ(waits, expected);
}

TEST_F(HttpClientProviderTest, RepeatedRequestReturnsTheFirstSuccess) {
    // Atomic because the server's handler counts on another thread. Declared before flaky, whose
    // handler refers to it, so it outlives that server.
    std::atomic<int> hits{0};
    server.Stop();
    LocalServer flaky;
    flaky.Http().Get("/get_time", [&](const httplib::Request&, httplib::Response& r) {
        // Hits 1 and 2 answer 503, hit 3 answers 200 and ends the repetition.
        r.status = ++hits <= 2 ? 503 : 200;
        r.set_content(r.status == 200 ? "42" : "busy", "text/plain");
    });
    flaky.Start();
    const auto task = client.SendRequestInIntervalsAsync(flaky.BaseUrl() + "/get_time", "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Each turn gives 0.5 s of game time for about 1 ms of real time, so a 5 s wait passes in
        // about ten turns. The deadline is in real time and only stops a hang.
        clock.Frame(0.5);
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result().IsSuccessful);
    EXPECT_EQ(task.Result().Message, "42");
    EXPECT_EQ(hits, 3);
    EXPECT_GE(Engine::Time::NowPrecise(), 10.0); // two waits of 5 s of game time
}

TEST_F(HttpClientProviderTest, RepeatedRequestWithContentPostsItAsJson) {
    const auto task = client.SendRequestInIntervalsAsync(Url("/echo"), R"({"t":1})");
    clock.RunUntilDone(task);
    // The GET handler of this route starts its answer with "GET|"; its absence shows that content
    // turns the request into a POST.
    EXPECT_EQ(task.Result().Message, R"(application/json|{"t":1})");
}

// Serves over TLS with a certificate made for each test. The files must exist before the server is
// built, hence the pointer filled in SetUp, and dir is declared before server so that it outlasts
// it.
class HttpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeTestCertificate(dir.Path() / "cert.pem", dir.Path() / "key.pem");
        server = std::make_unique<LocalServer>(dir.Path() / "cert.pem", dir.Path() / "key.pem");
        server->Http().Get("/v1/ip/country.json", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"country":"DE"})", "application/json");
        });
        server->Start();
    }
    LogRecorder log;
    FrameClock clock;
    EngineTests::TempDir dir;
    std::unique_ptr<LocalServer> server;
};

TEST_F(HttpsTest, TrustedCertificateIsAccepted) {
    // The server's own certificate is given as the trusted one, which is what makes this client
    // accept it.
    HttpClientProvider client(5.f, (dir.Path() / "cert.pem").string());
    const auto task = client.Get(server->BaseUrl() + "/v1/ip/country.json");
    clock.RunUntilDone(task);
    EXPECT_TRUE(task.Result().IsSuccessful);
    EXPECT_EQ(task.Result().Message, R"({"country":"DE"})");
}

TEST_F(HttpsTest, UntrustedCertificateIsRefused) {
    // Same kind of server, but this client is not told to trust its certificate.
    HttpClientProvider client(5.f);
    const auto task = client.Get(server->BaseUrl() + "/v1/ip/country.json");
    clock.RunUntilDone(task);
    EXPECT_FALSE(task.Result().IsSuccessful);
    EXPECT_EQ(task.Result().Message, "");
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].Text.rfind("[TransferError] url: country.json, Msg: ", 0), 0u)
        << log.Lines[0].Text;
}

} // namespace
