#pragma once

#include <cstdint>

#include "platform/display/Timer.h"
#include "platform/io/HttpClient.h"
#include "toolkit/assets/PackageSymbols.h"

/// Who hears how the loading of a package goes.
class PackageOwner {
public:
    /// `rate` is a percentage with two decimals.
    virtual void setChildProgress(const std::string& rate, std::int64_t totalBytes,
                                  const std::string& packName) = 0;
    virtual void elementLoaded() = 0;
    /// The package cannot be read, and `elementLoaded` will not come.
    virtual void elementFailed(const std::string& packName) = 0;

protected:
    ~PackageOwner() = default;
};

/// Loads one asset package between frames, then answers lookups by whole symbol name.
class LoadElement : public PackageSymbols {
public:
    /// A file's "?v=" suffix is ignored. A server's package is first fetched into the data folder, and its
    /// location is never taken for a file.
    enum class Source { File, Server };

    /// Starts at once, and goes on for as long as `host` is on the stage.
    LoadElement(DisplayObject& host, PackageOwner& owner, const std::string& location, std::string packName,
                Source source = Source::File);

private:
    void fetch(const std::string& url);
    void onFetched(const HttpResponse& response);
    void reportBytes(std::int64_t receivedBytes, std::int64_t totalBytes);
    void open(const std::string& path);
    void loadMore();
    void fail(const std::string& reason);

    DisplayObject& host;
    PackageOwner& owner;
    std::string file, packName;
    std::unique_ptr<HttpRequest> download;
    /// The package being checked; it answers lookups once the check is done.
    std::shared_ptr<Package> package;
    Timer timer;
};
