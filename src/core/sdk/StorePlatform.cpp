#include "core/sdk/StorePlatform.h"

#include "core/Main.h"
#include "core/sdk/BrevExtension.h"

std::unique_ptr<StorePlatform> StorePlatform::create(Main& rt) {
    return std::make_unique<StorePlatform>(rt);
}

void StorePlatform::startLogin(const HandOver&) {
    rt.updateServerLogin();
}

void StorePlatform::leave() {
    rt.brevAneExt->appHidden();
}
