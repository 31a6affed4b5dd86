#pragma once

#include <memory>

class Main;
struct HandOver;

/// Everything that differs from one account platform to the next. This base is the game's own accounts.
class StorePlatform {
public:
    /// The platform that the root's `gamePlat` names.
    static std::unique_ptr<StorePlatform> create(Main& rt);

    explicit StorePlatform(Main& rt) : rt(rt) {}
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

    /// True when the platform has answered the back key with a dialog of its own.
    virtual bool showOwnExitDialog() { return false; }
    /// The player has confirmed the leave dialog.
    virtual void leave();

protected:
    Main& rt;
};
