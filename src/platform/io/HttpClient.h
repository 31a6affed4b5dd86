#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct HttpResponse {
    std::string body;
    /// Empty after a complete 2xx reply; otherwise why not. Never contains the address, which may hold
    /// secrets.
    std::string error;

    bool succeeded() const { return error.empty(); }
};

/// A request in flight. Destroying it closes the request, and its completion never runs; a completion may
/// destroy its own request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

/// GET over http and https only. Nothing blocks and nothing times out.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    /// Bytes received so far, and the reply's whole size: 0 while the server has not said.
    using Progress = std::function<void(std::int64_t receivedBytes, std::int64_t totalBytes)>;
    static constexpr std::size_t kMaxBodyBytes = 8 << 20;

    virtual ~HttpClient() = default;

    /// `completion` runs once, from a later `poll`, also when the request fails at once. A body longer than
    /// `maxBodyBytes` is a failure. `progress` runs from `poll` whenever more has come, before the
    /// completion; it may close the request.
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> get(const std::string& url, Completion completion,
                                                           std::size_t maxBodyBytes = kMaxBodyBytes,
                                                           Progress progress = {}) = 0;
    virtual void poll() = 0;
    virtual bool isBusy() const = 0;
};
