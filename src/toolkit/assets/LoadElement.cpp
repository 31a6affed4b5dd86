#include "toolkit/assets/LoadElement.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Package.h"
#include "platform/io/Storage.h"
#include "platform/io/Url.h"

namespace {

constexpr Milliseconds kStepPeriod = 3;
constexpr std::size_t kMaxPackageBytes = 64 << 20;
constexpr const char* kDownloadFolder = "packages/";

}  // namespace

LoadElement::LoadElement(DisplayObject& host, PackageOwner& owner, const std::string& location,
                         std::string packName, Source source)
    : host(host), owner(owner), packName(std::move(packName)) {
    Log::debug(location);
    if (source == Source::Server) {
        fetch(location);
    } else {
        open(location.substr(0, location.rfind("?v=")));
    }
}

void LoadElement::fetch(const std::string& url) {
    if (!Url::isWeb(url)) {
        return timer.start(host, kStepPeriod, [this] { fail(packName + ": not an http or https address"); });
    }
    reportBytes(0, 0);
    download = Runtime::current().http.get(
        url, [this](const HttpResponse& response) { onFetched(response); }, kMaxPackageBytes,
        [this](std::int64_t receivedBytes, std::int64_t totalBytes) {
            reportBytes(receivedBytes, totalBytes);
        });
}

/// While the server has not given the size, the size shown is what has come, and the progress stays at 0.
void LoadElement::reportBytes(std::int64_t receivedBytes, std::int64_t totalBytes) {
    const double rate = totalBytes > 0 ? 100.0 * std::min(receivedBytes, totalBytes) / totalBytes : 0;
    owner.setChildProgress(Format::fixed(rate, 2), std::max(receivedBytes, totalBytes), packName);
}

void LoadElement::onFetched(const HttpResponse& response) {
    if (!response.succeeded()) return fail(packName + ": " + response.error);
    Storage& storage = Runtime::current().storage;
    const std::string name = kDownloadFolder + packName + std::string(Package::kExtension);
    if (!storage.write(name, response.body)) return fail(packName + ": it cannot be saved");
    open(storage.pathOf(name));
}

void LoadElement::open(const std::string& path) {
    file = path;
    package = Package::open(file);
    timer.start(host, kStepPeriod, [this] { loadMore(); });
}

void LoadElement::loadMore() {
    if (!package) return fail(file);
    const Package::Progress progress = package->checkNext();
    if (progress.damaged) return fail(file);
    // A fetched package has shown its progress as it came, and its check must not start the bar again.
    if (!progress.done && download) return;
    const double rate = progress.done ? 100 : 100.0 * progress.checkedBytes / progress.totalBytes;
    owner.setChildProgress(Format::fixed(rate, 2), progress.totalBytes, packName);
    if (!progress.done) return;
    timer.stop();
    loadedPackage = package;
    owner.elementLoaded();
}

void LoadElement::fail(const std::string& reason) {
    timer.stop();
    Log::error("cannot read the package " + reason);
    owner.elementFailed(packName);
}
