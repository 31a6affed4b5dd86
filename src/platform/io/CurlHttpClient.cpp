/*
 * Runs GET requests side by side on one libcurl multi handle. A transfer enters the shared pool's
 * pending list when it is made and leaves it when it is closed. `poll` first lets libcurl move
 * bytes and records which transfers have ended, and only then runs the callers' progress reports
 * and completions. That order matters: callers' code may destroy transfers, which must not happen
 * while libcurl is calling into them.
 */
#include "platform/io/CurlHttpClient.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/io/Url.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;

/// The user's own exceptions from the proxy, and loopback, which no proxy can reach.
std::string hostsWithoutProxy() {
    const std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        // The option set from this replaces what libcurl would read from the environment, so the
        // user's hosts have to be joined in. The first variable that is set wins, and a lone `*`
        // already exempts every host.
        if (const char* hosts = std::getenv(variable))
            return hosts == std::string_view("*") ? hosts : loopback + ',' + hosts;
    }
    return loopback;
}

/// Servers put spaces and Chinese into addresses, which cannot go on the wire as they are.
std::string wireAddress(std::string_view url) {
    // The scheme and host stay untouched; escaping starts at the first slash or question mark
    // after them, or not at all when there is none.
    const std::size_t path = std::min(url.find_first_of("/?", url.find("//") + 2), url.size());
    std::string address(url.substr(0, path));
    for (const char byte : url.substr(path)) {
        // A `%` passes through, so escapes already in the address are not escaped twice. Bytes
        // beyond ASCII fail one of the two comparisons whether char is signed or not.
        address += byte > ' ' && byte <= '~' ? std::string(1, byte) : Url::encode({&byte, 1});
    }
    return address;
}

}  // namespace

// Shared by the client and its transfers, so libcurl is torn down only after the last of them has
// let go of its easy handle.
struct CurlHttpClient::Pool {
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    /// Those whose completion has yet to run, oldest first.
    std::vector<Transfer*> pending;
};

// One request. The pool and libcurl hold plain pointers to it, so it must stay at one address
// until `close` has run.
class CurlHttpClient::Transfer : public HttpRequest {
public:
    Transfer(std::shared_ptr<Pool> owner, const std::string& url, Completion completion,
             std::size_t maxBodyBytes, Progress progress)
        : pool(std::move(owner)),
          completion(std::move(completion)),
          progress(std::move(progress)),
          maxBodyBytes(maxBodyBytes) {
        // Listed before anything can fail, so a refused address also gets its completion from a
        // later `poll`.
        pool->pending.push_back(this);
        if (!Url::isWeb(url)) {
            outcome = "the address is neither http nor https";
        } else if (!start(url)) {
            outcome = "the request could not be started";
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() override { close(); }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The first code comes from `receive`, the second from libcurl when the announced size is
        // already over the limit.
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
            outcome = "the reply is too large";
        } else if (result != CURLE_OK) {
            outcome = curl_easy_strerror(result);
        } else {
            // Integer division keeps the hundreds: 204 gives 2 and succeeds, 404 gives 4 and
            // fails.
            outcome = status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
        }
    }

    // An outcome alone does not make a transfer due: one that fails on starting has it at once,
    // and a completion that kept opening such requests would hold `poll` forever.
    void markIfDue() { due = outcome.has_value(); }
    bool isDue() const { return due; }
    bool hasNews() const { return news; }

    /// The report may destroy this transfer.
    void reportProgress() {
        // Cleared before the call, as the transfer may be gone afterwards and `poll` would
        // otherwise pick it again.
        news = false;
        // A copy, because the member may be destroyed while it is running.
        const Progress report = progress;
        report(received, total);
    }

    /// The completion may destroy this transfer.
    void complete() {
        // Leaving the pending list first keeps `poll` from finding this transfer again. The
        // response and the completion then move out of the object, so they survive its
        // destruction.
        close();
        const HttpResponse response{std::move(body), *outcome};
        std::exchange(completion, {})(response);
    }

private:
    bool start(const std::string& url) {
        easy = curl_easy_init();
        if (!easy) return false;
        // libcurl copies its string options, so temporaries will do.
        curl_easy_setopt(easy, CURLOPT_URL, wireAddress(url).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE, static_cast<long>(maxBodyBytes));
        // libcurl repeats a GET whose reused connection dies, and here a GET may be a purchase.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        // Closing does not wait for a name that is still being resolved.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (progress) {
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::notice);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        }
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        return curl_multi_add_handle(pool->multi, easy) == CURLM_OK;
    }

    /// Gets the bytes after decompression, so the limit holds for those.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        // A body of exactly the limit still passes.
        if (transfer.body.size() + count > transfer.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    /// Runs inside libcurl, so it only takes note; `poll` passes the news on.
    static int notice(void* target, curl_off_t totalBytes, curl_off_t receivedBytes, curl_off_t, curl_off_t) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        // libcurl also calls when nothing has changed; earlier news stays until it is reported.
        transfer.news = transfer.news || receivedBytes != transfer.received || totalBytes != transfer.total;
        transfer.received = receivedBytes;
        transfer.total = totalBytes;
        return 0;
    }

    // Runs a second time when a completed transfer is destroyed, and then finds nothing to erase
    // and no handle.
    void close() {
        std::erase(pool->pending, this);
        if (!easy) return;
        curl_multi_remove_handle(pool->multi, easy);
        curl_easy_cleanup(std::exchange(easy, nullptr));
    }

    std::shared_ptr<Pool> pool;
    Completion completion;
    Progress progress;
    std::size_t maxBodyBytes;
    CURL* easy = nullptr;
    std::string body;
    /// The response's error text, once the transfer is over.
    std::optional<std::string> outcome;
    bool due = false;
    std::int64_t received = 0, total = 0;
    bool news = false;
};

CurlHttpClient::CurlHttpClient() : pool(std::make_shared<Pool>()) {}

std::unique_ptr<HttpRequest> CurlHttpClient::get(const std::string& url, Completion completion,
                                                 std::size_t maxBodyBytes, Progress progress) {
    return std::make_unique<Transfer>(pool, url, std::move(completion), maxBodyBytes, std::move(progress));
}

void CurlHttpClient::poll() {
    if (!isBusy()) return;
    int remaining = 0;
    curl_multi_perform(pool->multi, &remaining);
    // `finish` only records the result, since a message is no longer valid once its handle is
    // removed.
    while (const CURLMsg* message = curl_multi_info_read(pool->multi, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->finish(message->data.result);
    }

    // A report may close and open any requests; those that it opens wait for the next poll.
    std::ranges::for_each(pool->pending, &Transfer::markIfDue);
    // Each search starts from the front again, because a callback may change the list and
    // invalidate iterators.
    const auto nextNews = [this] { return std::ranges::find_if(pool->pending, &Transfer::hasNews); };
    for (auto news = nextNews(); news != pool->pending.end(); news = nextNews()) {
        (*news)->reportProgress();
    }
    const auto nextDue = [this] { return std::ranges::find_if(pool->pending, &Transfer::isDue); };
    for (auto due = nextDue(); due != pool->pending.end(); due = nextDue()) {
        (*due)->complete();
    }
}

bool CurlHttpClient::isBusy() const {
    return !pool->pending.empty();
}
