#pragma once

#include <list>

#include "platform/io/HttpClient.h"
#include "toolkit/MC.h"

/// Fetches pictures into the data folder. A download outlives the holder that waits for it.
class FuncDownload {
public:
    /// The name under which the picture at `url` is kept. It never leaves the pictures' folder.
    static std::string fileNameOf(const std::string& url);
    static bool checkFileByName(const std::string& name);

    /// Shows a loading clip in `holder` until the picture has come. Only a whole, real picture is stored.
    void downloadRemoteFile(const std::string& url, const std::string& name, MC& holder);

private:
    std::list<std::unique_ptr<HttpRequest>> running;
};
