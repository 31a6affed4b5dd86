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

    Runtime& runtime = Runtime::current();
    const auto download = running.emplace(running.end());
    const auto finish = [this, download, name, loading](const HttpResponse& response) {
        const PictureData picture = response.succeeded() ? pictureFromFile(name, response.body) : nullptr;
        if (picture) {
            Runtime::current().storage.write(name, response.body);
            if (loading) loading->parent()->add(FuncRes::getRes(picture));
            Func::rm(loading.get());
        } else {
            Log::warning("cannot fetch " + name + ": " +
                         (response.succeeded() ? "not a picture" : response.error));
        }
        running.erase(download);
    };
    *download = runtime.http.get(url + "?v=" + std::to_string(runtime.clock.now()), finish);
}
