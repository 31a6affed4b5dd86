#pragma once

#include <optional>

#include "core/state/Dictionary.h"
#include "platform/io/Clock.h"

/// The tabs of the five-tab bar.
enum class PayTab { TopUp = 1, Greeting = 2, Guide = 3, Daily = 4, Activities = 5 };

/// What a logout keeps.
struct LastingState {
    // The account, as the account server knows it.
    std::string login_username, login_password;
    Value user_id, user_sk;
    /// 1 for a guest account.
    int user_flag = 0;
    /// The store platform's own id and token, where it has them.
    Value pt_id, pt_sk;

    // The zone, and the player as it knows them.
    int currentServerId = 1001;
    std::string currentServerUrl;
    Value suser_id, suser_sk;

    // The version block of the account reply, and its zones.
    Value oVer, oServer;
    Dictionary oServerDic;

    /// The round trip of the last main request.
    Milliseconds loadtime = 0;

    /// Act descriptions by act.
    Dictionary oTaskdes;
    Value oUplvl, oTgift, oPayszf, oPalipay;

    PayTab currentPayNavType = PayTab::TopUp;
    /// The guide's step: chain × 1000 + step.
    int currentNewHandId = 0;
    /// Seconds between world-message polls.
    int currentWorldTipStep = 10;
    /// Of the last campaign request: 0 a fight, 1 five sweeps, 2 sweeps until the stamina runs out.
    int fightType = 0;
    int currentAttackGateNextId = 0;
    int currentAttackGateNextFlag = 0;
    /// The reward preview: 1 world boss, 2 arena, 3 fame ladder.
    int currentDropType = 1;
    int currentShopType = 1, currentShopNavType = 1;
    std::int64_t currentGuildUserUid = 0;
    std::string currentIosPayId;
    int currentGameSoundId = 0;

    /// Seconds until the keep gift opens.
    int currentMainInfoKeepGiftTime = 0;
    /// Seconds until the free meal: 0 is now, and below 0 it has been announced. The stamina window counts
    /// the copy down by itself.
    std::optional<std::int64_t> getHealthTime, getHealthTime1;
};
