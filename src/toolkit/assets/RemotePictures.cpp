#include "toolkit/assets/RemotePictures.h"

#include "platform/Runtime.h"
#include "platform/io/Storage.h"
#include "platform/sdl/PictureFile.h"
#include "toolkit/RootBase.h"

View FuncGame::loadLocalImgFileById(const std::string& name) {
    View holder = makeView();
    if (PictureData picture = pictureFromFile(name, Runtime::current().storage.read(name).value_or(""))) {
        holder->add(FuncRes::getRes(std::move(picture)));
    }
    return holder;
}

View FuncGame::getRemoteImgFileById(RootBase& rt, const std::string& url) {
    const std::string name = FuncDownload::fileNameOf(url);
    if (FuncDownload::checkFileByName(name)) return loadLocalImgFileById(name);
    View holder = makeView();
    rt.downloads.downloadRemoteFile(url, name, *holder);
    return holder;
}
