#pragma once

#include <functional>
#include <memory>

#include "core/state/BuildIdentity.h"

class BrevExtension;
class BrevXgExtension;

/// What the launcher gives the root. Whatever is empty leaves the root's own in place.
struct HandOver {
    std::string gameType, gamePlat, gameDevice, gameVer, gameChannelId, domainUrl;
    std::shared_ptr<BrevExtension> brevAneExt;
    std::shared_ptr<BrevXgExtension> brevXgPushExt;
    /// The launch parameters, when a web gate is the one that hands over.
    Value gate;
    /// Takes the launcher's own screens away.
    std::function<void()> clean;
};
