#pragma once

#include <string>

#include "platform/io/Value.h"

/// What a build is given by its settings file, beyond its identity.
struct BuildSettings {
    /// Scheme, host and port of the account server; platform "60" has one of its own.
    std::string accountServer = "http://127.0.0.1:8480";
    std::string accountServer60;
    /// The contact line of the login screen.
    std::string serviceQq = "800000000", playerGroupQq = "100000000", wechatAccount = "棠影记";
    /// What the store platform has issued to this build. Never log them.
    std::string appKey, appSecret;
    /// Where the players of the maker's own web build top up.
    std::string webPortal;
};

/// Which build this is. Fixed once the launcher has handed over.
struct BuildIdentity {
    std::string gameType = "mobile";
    std::string gamePlat = "bv";
    std::string gameDevice = "android";
    std::string gameVer = "1.1.3";
    std::string gameVerCode = "201407040000";
    std::string gameChannelId = "1001";
    std::string domainUrl;
    std::string gameDeviceId, gameIDFAId;
    BuildSettings build;

    bool isMobile() const { return gameType == "mobile"; }
    /// The two channels that QQ distributes.
    bool isQqChannel() const { return gameChannelId == "1003" || gameChannelId == "1009"; }
};
