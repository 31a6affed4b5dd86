/*
 * Keeps the requests of a client under test until something answers them. The client's handle owns
 * the request and `open` holds just a weak pointer, so dropping the handle cancels it. An empty
 * `completion` marks a request as answered. With `real` set, requests bypass `open`, and `answer`
 * finds none of them.
 */
#include "support/TestNetwork.h"

#include <algorithm>
#include <utility>

struct TestNetwork::Handle : HttpRequest {
    std::shared_ptr<Open> request;
};

std::unique_ptr<HttpRequest> TestNetwork::get(const std::string& url, Completion completion,
                                              std::size_t maxBodyBytes, Progress progress) {
    urls.push_back(url);
    if (real) return real->get(url, std::move(completion), maxBodyBytes, std::move(progress));
    auto handle = std::make_unique<Handle>();
    open.push_back(handle->request =
                       std::make_shared<Open>(Open{url, std::move(completion), std::move(progress)}));
    return handle;
}

void TestNetwork::poll() {
    if (real) return real->poll();
    std::erase_if(open, [](const auto& each) { return each.expired() || !each.lock()->completion; });
    if (!server) return;
    // Iterates over a copy, because a completion may call `get` and so grow `open`. A request
    // whose handle an earlier completion dropped no longer locks and is skipped.
    for (const auto& each : std::vector(open)) {
        const auto request = each.lock();
        // Marked before `server` is asked. If it returns nothing, the request stays open for
        // `answer` but isn't offered again.
        if (!request || std::exchange(request->served, true)) continue;
        if (const auto response = server(request->url)) complete(*request, *response);
    }
}

bool TestNetwork::isBusy() const {
    if (real) return real->isBusy();
    // Stalled requests don't count as busy, since no further poll would move them on.
    return server && std::ranges::any_of(open, [](const auto& each) {
               const auto request = each.lock();
               return request && request->completion && !request->served;
           });
}

bool TestNetwork::answer(std::string_view part, const HttpResponse& response) {
    const auto request = newest(part);
    if (request) complete(*request, response);
    return request != nullptr;
}

bool TestNetwork::reportProgress(std::string_view part, std::int64_t receivedBytes, std::int64_t totalBytes) {
    const auto request = newest(part);
    if (request && request->progress) request->progress(receivedBytes, totalBytes);
    return request && request->progress;
}

std::shared_ptr<TestNetwork::Open> TestNetwork::newest(std::string_view part) const {
    for (auto each = open.rbegin(); each != open.rend(); ++each) {
        const auto request = each->lock();
        if (request && request->completion && request->url.find(part) != std::string::npos) return request;
    }
    return nullptr;
}

void TestNetwork::complete(Open& request, const HttpResponse& response) const {
    if (onAnswer) onAnswer(response, request.completion);
    // The completion is emptied before it runs, so a nested `poll` or `answer` can't complete the
    // request twice.
    std::exchange(request.completion, nullptr)(response);
}
