#pragma once

#include <functional>
#include <memory>

#include "core/state/BuildIdentity.h"

class BrevExtension;
class BrevXgExtension;
class FuncGfan;
class SdkObject;

/// What the launcher gives the root. Whatever is empty leaves the root's own in place.
struct HandOver {
    std::string gameType, gamePlat, gameDevice, gameVer, gameChannelId, domainUrl;
    std::shared_ptr<BrevExtension> brevAneExt;
    std::shared_ptr<BrevXgExtension> brevXgPushExt;
    std::shared_ptr<SdkObject> brevPlatExt, brevPayExt, brevPlatGfanExt;
    /// Takes the bridge to which the Gfan SDK's results are to be passed on.
    std::function<void(FuncGfan&)> getGate;
    /// The account and the version block, from a web page that has logged the player in.
    Value user_id, user_sk, version;
    /// The launch parameters, when a web gate is the one that hands over.
    Value gate;
    /// Takes the launcher's own screens away.
    std::function<void()> clean;
};
