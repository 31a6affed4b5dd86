#pragma once

#include <optional>
#include <vector>

#include "platform/io/HttpClient.h"

/// The client's network in a test. Requests wait until the test answers them, unless `server` does, or
/// `real` carries them over sockets.
class TestNetwork : public HttpClient {
public:
    std::unique_ptr<HttpRequest> get(const std::string& url, Completion completion,
                                     std::size_t maxBodyBytes = kMaxBodyBytes,
                                     Progress progress = {}) override;
    void poll() override;
    bool isBusy() const override;

    /// Completes the newest open request whose address contains `part`; false when there is none.
    bool answer(std::string_view part, const HttpResponse& response);
    /// Tells the newest open request whose address contains `part` how much of its reply has come.
    bool reportProgress(std::string_view part, std::int64_t receivedBytes, std::int64_t totalBytes);

    /// Every address asked for, in order.
    std::vector<std::string> urls;
    /// Asked once for each request; with nothing, the request stalls.
    std::function<std::optional<HttpResponse>(const std::string& url)> server;
    std::unique_ptr<HttpClient> real;
    /// Sees every answer before the client does.
    std::function<void(const HttpResponse&, const Completion&)> onAnswer;

private:
    struct Open {
        std::string url;
        Completion completion;
        Progress progress;
        bool served = false;
    };
    struct Handle;

    void complete(Open& request, const HttpResponse& response) const;
    std::shared_ptr<Open> newest(std::string_view part) const;

    std::vector<std::weak_ptr<Open>> open;
};
