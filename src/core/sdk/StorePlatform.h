#pragma once

#include <memory>
#include <string>

#include "core/pay/PayMethod.h"

class Main;
class PayOrder;
class PayTier;
struct HandOver;

/// What a distributor asks of the screens. The defaults are those of the game's own accounts.
struct PlatformTraits {
    bool hasOwnAccounts = false;
    /// False where a hosting page has logged the player in.
    bool hasLoginScreen = true;
    /// Some allow no mention of the maker, or of its own channels.
    bool hidesMaker = false;
    bool showsCommunityLinks = true;
    bool checksForUpdates = true;
    /// The start screen's title.
    const char* titleClip = "load.start_textMC";
    /// The edition whose story opens with the intro scroll, and whose world boss has its own figure and
    /// motto.
    bool isVariantEdition = false;
    bool takesPrepaidCards = false;
};

/// Everything that differs from one account platform to the next. This base is the game's own accounts.
class StorePlatform {
public:
    /// The platform that the root's `gamePlat` names.
    static std::unique_ptr<StorePlatform> create(Main& rt);

    explicit StorePlatform(Main& rt, const PlatformTraits& traits = {}) : rt(rt), traits(traits) {}
    virtual ~StorePlatform() = default;

    /// The two steps of the hand-over: setting up the SDK, then opening the first screen.
    virtual void init(const HandOver&) {}
    virtual void startLogin(const HandOver&);

    /// Without the account form, the login screen has one button that calls `loginFromButton`.
    virtual bool usesAccountForm() const { return true; }
    virtual void loginFromButton() {}

    enum class SwitchFrom { ZoneJoin, Settings };
    virtual void switchAccount(SwitchFrom) {}

    /// The player has reached home.
    virtual void reportRole() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    /// The program has gone out of sight (true), or has come back (false).
    virtual void onThrottle(bool) {}

    /// True when the platform has answered the back key with a dialog of its own.
    virtual bool showOwnExitDialog() { return false; }
    /// The player has confirmed the leave dialog.
    virtual void leave();

    bool hidesMaker() const;
    bool showsCommunityLinks() const { return traits.showsCommunityLinks; }
    bool hasOwnAccounts() const { return traits.hasOwnAccounts; }
    bool hasLoginScreen() const { return traits.hasLoginScreen; }
    bool checksForUpdates() const;
    const char* titleClip() const { return traits.titleClip; }
    bool isVariantEdition() const { return traits.isVariantEdition; }

    /// False on the one channel whose top-up window is only for show.
    bool sellsGold() const;
    bool takesPrepaidCards() const { return traits.takesPrepaidCards; }
    /// The first line of a tier's tile: "充6元得".
    virtual std::string priceText(const PayTier& tier) const;
    virtual PayOffer offerFor(const PayTier& tier) const;
    /// Hands the store's SDK an order that was created with that action code.
    virtual void pay(const PayOrder&, int) {}
    /// The action code of the request that checks a store's order.
    virtual int checkCode() const { return PayMethod::kCheck; }

protected:
    Main& rt;

private:
    PlatformTraits traits;
};
