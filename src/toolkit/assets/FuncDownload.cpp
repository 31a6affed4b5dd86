#include "toolkit/assets/FuncDownload.h"

#include "platform/Runtime.h"
#include "platform/io/Log.h"
#include "platform/io/Storage.h"
#include "platform/io/Url.h"
#include "platform/sdl/PictureFile.h"
#include "toolkit/Func.h"
#include "toolkit/assets/PackageArt.h"

namespace {

constexpr std::string_view kFolder = "images/activity/";
constexpr std::size_t kMaxNameLength = 200;
constexpr Point kLoadingClipPlace{370, 160};

bool isOrdinaryName(const std::string& name) {
    const auto isOdd = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
    return !name.empty() && name != "." && name != ".." && name.size() <= kMaxNameLength &&
           std::ranges::none_of(name, isOdd);
}

}  // namespace

std::string FuncDownload::fileNameOf(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    return std::string(kFolder) +
           (isOrdinaryName(name) ? name : "picture-" + std::to_string(std::hash<std::string>{}(url)));
}

bool FuncDownload::checkFileByName(const std::string& name) {
    return Runtime::current().storage.exists(name);
}

void FuncDownload::downloadRemoteFile(const std::string& url, const std::string& name, MC& holder) {
    const Ref<MC> loading =
        holder.add(FuncGame::playActionById("action.loadfileMC", FuncGame::Play::Loop), kLoadingClipPlace);
    if (!Url::isWeb(url)) return Log::warning("refused to fetch " + name + ": not an http or https address");

    const auto [entry, isNew] = running.try_emplace(url);
    Download& download = entry->second;
    std::erase_if(download.loadingClips, [](const Ref<MC>& clip) { return !clip; });
    download.loadingClips.push_back(loading);
    if (isNew) start(url, name, download);
}

void FuncDownload::start(const std::string& url, const std::string& name, Download& download) {
    Runtime& runtime = Runtime::current();
    download.deadline.start(
        host, kPatience, [this, url, name] { giveUp(url, name, "no reply in time"); }, 1);
    download.request =
        runtime.http.get(url + "?v=" + std::to_string(runtime.clock.now()),
                         [this, url, name](const HttpResponse& response) { finish(url, name, response); });
}

void FuncDownload::finish(const std::string& url, const std::string& name, const HttpResponse& response) {
    const PictureData picture = response.succeeded() ? pictureFromFile(name, response.body) : nullptr;
    if (!picture) return giveUp(url, name, response.succeeded() ? "not a picture" : response.error);
    Runtime::current().storage.write(name, response.body);
    for (const Ref<MC>& loading : running.at(url).loadingClips) {
        if (!loading) continue;
        loading->parent()->add(FuncRes::getRes(picture));
        Func::rm(loading.get());
    }
    running.erase(url);
}

/// The loading clips go on playing, and the next view of the picture tries again.
void FuncDownload::giveUp(const std::string& url, const std::string& name, const std::string& reason) {
    Log::warning("cannot fetch " + name + ": " + reason);
    running.erase(url);
}
