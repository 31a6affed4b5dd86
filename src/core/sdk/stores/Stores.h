#pragma once

#include <memory>

#include "core/pay/Orders.h"
#include "core/sdk/StorePlatform.h"

/// The plain facts about a store platform.
struct Store {
    const char* gamePlat;
    /// The number in the action key that creates its orders.
    int orderKey;
    std::unique_ptr<StorePlatform> (*create)(Main& rt, const Store& store);

    /// The toasts for a missing SDK object: at the start, and when the player asks for another login. Where
    /// there is none, nothing shows.
    const char* cannotLogIn = nullptr;
    const char* cannotSwitch = nullptr;
    /// What the settings' return to login shows in place of `cannotSwitch`, where a store words it otherwise.
    const char* cannotSwitchFromSettings = nullptr;
    Orders::Complaints cannotPay;
    /// The game's number in the store, for a file that serves more than one app.
    const char* appId = nullptr;
    PlatformTraits traits;
};

/// Each is defined in the file of its name, with all that the client knows of that store.
extern const Store kQidian, kDuoku, kDuoku2, kGfan, kWandoujia, kQihoo, kUc, kAnzhi, kDl, kOppo, kNd, kThreeG,
    kXiaomi, kLe, kBf;

inline constexpr const Store* kStores[] = {&kQidian, &kDuoku,  &kDuoku2, &kGfan, &kWandoujia,
                                           &kQihoo,  &kUc,     &kAnzhi,  &kDl,   &kOppo,
                                           &kNd,     &kThreeG, &kXiaomi, &kLe,   &kBf};
