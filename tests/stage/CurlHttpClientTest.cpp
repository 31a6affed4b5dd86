/*
 * Runs CurlHttpClient against a real server on the loopback address, so that redirects, size
 * limits, broken transfers and closed requests are met as they are on a network. The server
 * answers on its own threads, while the client makes progress and calls back only inside poll, on
 * the test's thread. A request lives as long as the object that get returns: letting go of it
 * closes it and silences its callbacks. Only the two atomic flags pass between the handlers and
 * the tests.
 */
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/io/CurlHttpClient.h"

namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class Http : public testing::Test {
protected:
    Http() {
        server.Get("/echo", [](const Request& request, Response& reply) {
            reply.body = request.get_param_value("say");
        });
        server.Get("/go", [](const Request& request, Response& reply) {
            reply.set_redirect(request.get_param_value("to"));
        });
        server.Get("/loop", [](const Request&, Response& reply) { reply.set_redirect("/loop"); });
        // The server compresses text, and sends other types as they are.
        server.Get("/huge", [](const Request& request, Response& reply) {
            reply.set_content(std::string(HttpClient::kMaxBodyBytes + 1, 'x'),
                              request.get_param_value("type"));
        });
        server.Get("/cut", [](const Request&, Response& reply) {
            // Promises 100 bytes, writes 4 and then returns false, which makes the server break
            // off. The client is left with a partial body.
            reply.set_content_provider(
                100, "image/png", [](auto, auto, httplib::DataSink& sink) { return !sink.write("half", 4); });
        });
        // Holds the reply back until release, so that a test can act while the request is surely
        // in flight.
        server.Get("/held", [this](const Request&, Response&) {
            arrived = true;
            released.wait(false);
        });
        // Binding comes before the thread starts, because the free port the system picks must be
        // known for the base address.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        pollUntil([this] { return server.is_running(); });
    }

    ~Http() override {
        // Must come first: a handler still waiting in /held would otherwise keep the server's
        // thread from ending, and the join would hang.
        release();
        server.stop();
        thread.join();
    }

    void release() {
        released = true;
        released.notify_all();
    }

    void pollUntil(const std::function<bool()>& condition) {
        for (const auto deadline = std::chrono::steady_clock::now() + 30s; !condition();
             std::this_thread::sleep_for(1ms)) {
            // A failed ASSERT leaves only this function. The caller goes on, which is why fetch
            // reads its result through value(), which throws when there is none.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            client.poll();
        }
    }

    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> response;
        // The request has to be kept until the reply is in, since dropping it would close it.
        const auto request = client.get(url, [&](const HttpResponse& reply) { response = reply; });
        EXPECT_FALSE(response) << "completed before any poll";
        pollUntil([&] { return response.has_value(); });
        return response.value();
    }

    httplib::Server server;
    std::thread thread;
    std::atomic<bool> arrived = false, released = false;
    std::string base;
    CurlHttpClient client;
};

TEST_F(Http, FollowsRedirectsAndSendsChineseAddresses) {
    const HttpResponse redirected = fetch(base + "/go?to=%2Fecho%3Fsay%3Dhello");
    EXPECT_EQ(redirected.error, "");
    EXPECT_EQ(redirected.body, "hello");
    // Raw Chinese and the space are escaped on the way, but the %26 already there is left alone;
    // escaping it twice would bring back "%26".
    EXPECT_EQ(fetch(base + "/echo?say=兰 贵人%26").body, "兰 贵人&");
    EXPECT_FALSE(client.isBusy());
}

TEST_F(Http, LoopbackTakesNoProxy) {
    // Nothing is expected to listen on port 1, so a client that obeyed the proxy setting would
    // fail here.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(fetch(base + "/echo?say=direct").body, "direct");
    unsetenv("http_proxy");
}

TEST_F(Http, EveryFailureSaysWhyWithoutTheAddress) {
    const std::pair<std::string, const char*> cases[] = {
        {base + "/missing?password=secret", "HTTP status 404"},
        {base + "/huge?type=image/png", "the reply is too large"},
        {base + "/huge?type=text/plain", "the reply is too large"},
        {base + "/cut", "partial"},
        {base + "/go?to=file:///etc/passwd", "Unsupported protocol"},
        {base + "/loop", "redirects"},
        {"file:///etc/passwd", "neither http nor https"},
        {"http://127.0.0.1:1/?password=secret", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const std::string error = fetch(url).error;
        EXPECT_NE(error.find(reason), error.npos) << url << ": " << error;
        // Two of the addresses carry a password, and the error text must not repeat it.
        EXPECT_EQ(error.find("secret"), error.npos) << error;
    }
}

TEST_F(Http, ARequestClosedInFlightNeverCompletes) {
    auto request = client.get(base + "/held", [](const HttpResponse&) { ADD_FAILURE(); });
    pollUntil([this] { return arrived.load(); });
    EXPECT_TRUE(client.isBusy());
    request.reset();
    EXPECT_FALSE(client.isBusy());
    release();
    // Besides showing that the client still works, this fetch polls it again, which gives a
    // wrongly kept callback the chance to fail the test.
    EXPECT_EQ(fetch(base + "/echo?say=next").body, "next");
}

TEST_F(Http, ReportsTheBytesAsTheyComeAndMayBeClosedByAReport) {
    const std::string url = base + "/huge?type=image/png";
    // One byte over the usual limit. The same page is refused when no size is given, and it is
    // accepted here because the expected size is passed along.
    constexpr std::int64_t kSize = HttpClient::kMaxBodyBytes + 1;
    std::vector<std::int64_t> received;
    std::optional<HttpResponse> response;
    const auto request = client.get(
        url, [&](const HttpResponse& reply) { response = reply; }, kSize,
        [&](std::int64_t receivedBytes, std::int64_t totalBytes) {
            EXPECT_FALSE(response) << "reported after the completion";
            EXPECT_EQ(totalBytes, kSize);
            received.push_back(receivedBytes);
        });
    pollUntil([&] { return response.has_value(); });
    EXPECT_EQ(response->body.size(), kSize);
    ASSERT_GT(received.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(received));
    EXPECT_EQ(received.back(), kSize);

    std::unique_ptr<HttpRequest> closed;
    // No report comes before the first poll, so the variable is already assigned when the report
    // resets it.
    closed = client.get(
        url, [](const HttpResponse&) { ADD_FAILURE(); }, kSize,
        [&](std::int64_t, std::int64_t) { closed.reset(); });
    pollUntil([&] { return !closed; });
    EXPECT_FALSE(client.isBusy());
}

TEST_F(Http, ACompletionMayCloseAndOpenRequests) {
    std::unique_ptr<HttpRequest> first, second;
    int completions = 0;
    first = client.get("bad", [&](const HttpResponse&) {
        // Closes a request that is waiting for the same poll, then replaces the very request whose
        // callback is running. The callback goes on to count after that, so the client must keep
        // it alive until it returns. The new request waits for the next poll.
        second.reset();
        first = client.get("bad", [&](const HttpResponse&) { ++completions; });
        ++completions;
    });
    second = client.get("bad", [](const HttpResponse&) { ADD_FAILURE(); });
    client.poll();
    EXPECT_EQ(completions, 1);
    client.poll();
    EXPECT_EQ(completions, 2);
}

}  // namespace
