/*
 * Builds the login screen, whose form depends on the platform: either name and password fields
 * with their buttons, or one large button that starts the platform's own login. The fixed art is
 * added by open, while update fills two layers that can be rebuilt on their own. The input
 * references set by updateLogin are what logIn reads later, so the fields have to exist before the
 * login button is offered.
 */
#include "screens/entry/Server_Login_Ctrl.h"

#include "core/Main.h"
#include "core/data/FuncConfig.h"
#include "core/net/Request.h"
#include "core/sdk/StorePlatform.h"
#include "screens/entry/AccountForm.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"

namespace {

// Both bands run from x -160 to 1120. The top one ends at y 46, just below the contact line, which
// ends at 39; the bottom one starts at 580, just above the title icon at 582.
constexpr Rect kTopBand{-160, -104, 1280, 150}, kBottomBand{-160, 580, 1280, 130};
constexpr double kButtonRow = 480;
constexpr Colour kGrey = 0x999999;

}  // namespace

void Server_Login_Ctrl::open() {
    add(FuncGame::getBackGroupById("loginbg"));
    addStretched(FuncRes::getResByName("icon.iconbgblack"), kTopBand);
    addStretched(FuncRes::getResByName("icon.iconbgblack"), kBottomBand);
    if (!rt.platform->hidesMaker() && rt.gameDevice != "ios") addContactLine();
    if (rt.platform->hasOwnAccounts()) {
        add(FuncRes::getResByName("bg.serverloginbg"), {200, 270});
    }
    if (!rt.platform->hidesMaker())
        add(FuncRes::getResByName(rt.isQqChannel() ? "login.titleicon4" : "login.titleicon3"), {30, 582});
    // Runs last so that the form and buttons come after the background and bands.
    update();
}

void Server_Login_Ctrl::addContactLine() {
    std::string line = "客服QQ：" + rt.build.serviceQq;
    if (rt.platform->showsCommunityLinks()) {
        line +=
            "　　　　　　官方QQ群：" + rt.build.playerGroupQq + "　　　　官方微信：" + rt.build.wechatAccount;
        add(FuncRes::getResByName("login.titleiconqq"), {66, 7});
    }
    add(FuncText::getTextField({106, 9, 840, 30}, line, kWhite, 20));
}

void Server_Login_Ctrl::update() {
    // This branch leaves inputName and inputPW unset, which is fine for its single button because
    // that one goes straight to the platform.
    if (!rt.platform->usesAccountForm()) {
        // The platform's own login gets a moment to come up first.
        return delayCall(*this, kOneSecond, [this] { updateBtnQidian(); });
    }
    updateLogin();
    updateBtn();
}

void Server_Login_Ctrl::updateLogin() {
    const FuncConfig::Login remembered = FuncConfig::getLoginConfig();
    // New fields are filled from the stored login on each update, so text that was typed but not
    // stored is not carried over.
    MC& form = login_MC.rebuild();
    inputName = form.add(AccountForm::field({352, 301, 368, 50}, remembered.name));
    inputPW = form.add(AccountForm::passwordField({352, 381, 368, 50}, remembered.password));
}

void Server_Login_Ctrl::updateBtn() {
    MC& buttons = btn_MC.rebuild();
    // On mobile three buttons stand at x 157, 379 and 601; elsewhere the guest button drops out
    // and the other two stand at 258 and 500.
    const bool offersGuest = rt.isMobile();
    FuncGame::addPictureButton(buttons, {offersGuest ? 157.0 : 258.0, kButtonRow}, "login.btnregister",
                               [this] { openRegistration(); });
    if (offersGuest)
        FuncGame::addPictureButton(buttons, {379, kButtonRow}, "login.btnfreelogin",
                                   [this] { logInAsGuest(); });
    FuncGame::addPictureButton(buttons, {offersGuest ? 601.0 : 500.0, kButtonRow}, "login.btnlogin",
                               [this] { logIn(); });
    buttons.add(FuncText::getTextFieldR({750, 616, 200, 24}, "Ver " + rt.gameVer, kWhite, 16));
    addChannelNumber(buttons);
}

void Server_Login_Ctrl::updateBtnQidian() {
    // Uses the same layer as updateBtn, so a screen has one set of buttons or the other.
    MC& buttons = btn_MC.rebuild();
    FuncGame::addPictureButton(buttons, {330, 400}, "login.btnloginbig",
                               [this] { rt.platform->loginFromButton(); });
    addChannelNumber(buttons);
}

void Server_Login_Ctrl::addChannelNumber(MC& layer) const {
    layer.add(FuncText::getTextField({10, 620, 100, 20}, rt.gameChannelId, kGrey, 12));
}

void Server_Login_Ctrl::openRegistration() {
    rt.updateServerRegister();
    rt.server_Register_Ctrl.update();
}

void Server_Login_Ctrl::logIn() {
    const AccountForm::Entries entries{.name = inputName->text(), .password = inputPW->text()};
    using namespace AccountForm;
    // The order of the checks is the order given here, and a failed one ends the attempt before
    // any login is sent.
    if (!passes(rt, entries, {kHasName, kHasPassword, kPasswordIsLongEnough})) return;
    AccountForm::logIn(rt, entries);
}

void Server_Login_Ctrl::logInAsGuest() {
    // The remembered login is dropped before the request goes out, so it is gone whether or not
    // the guest login succeeds.
    FuncConfig::forgetLogin();
    FuncSetData::getData(
        rt, {.action = "server", .query = Query().add("type", "autoreg"), .code = AccountRequest::kGuest});
}
