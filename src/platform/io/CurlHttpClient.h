#pragma once

#include "platform/io/HttpClient.h"

/// HTTP through libcurl, driven by `poll` on the one loop. A request may outlive the client.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();

    std::unique_ptr<HttpRequest> get(const std::string& url, Completion completion,
                                     std::size_t maxBodyBytes = kMaxBodyBytes,
                                     Progress progress = {}) override;
    void poll() override;
    bool isBusy() const override;

private:
    struct Pool;
    class Transfer;

    std::shared_ptr<Pool> pool;
};
