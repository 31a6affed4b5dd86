#pragma once

#include <map>

#include "platform/display/Timer.h"
#include "platform/io/HttpClient.h"
#include "toolkit/MC.h"

/// Fetches pictures into the data folder. A download outlives the holders that wait for it.
class FuncDownload {
public:
    /// A picture that has not come by then counts as failed, so that a silent host holds no connection.
    static constexpr Milliseconds kPatience = 30 * kOneSecond;

    /// The download timers run on `host`.
    explicit FuncDownload(DisplayObject& host) : host(host) {}

    /// The name under which the picture at `url` is kept. It never leaves the pictures' folder.
    static std::string fileNameOf(const std::string& url);
    static bool checkFileByName(const std::string& name);

    /// Shows a loading clip in `holder` until the picture has come. Only a whole, real picture is stored.
    /// Holders that ask for one address while it is being fetched share its download.
    void downloadRemoteFile(const std::string& url, const std::string& name, MC& holder);

private:
    struct Download {
        std::unique_ptr<HttpRequest> request;
        /// One in each holder that waits.
        std::vector<Ref<MC>> loadingClips;
        Timer deadline;
    };

    void start(const std::string& url, const std::string& name, Download& download);
    void finish(const std::string& url, const std::string& name, const HttpResponse& response);
    void giveUp(const std::string& url, const std::string& name, const std::string& reason);

    DisplayObject& host;
    /// By address.
    std::map<std::string, Download> running;
};
