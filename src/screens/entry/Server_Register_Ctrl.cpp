/*
 * Shows the registration form and sends a sign-up once the entries have passed their checks. The
 * background and buttons come from open, while update builds the input fields in a layer of their
 * own, so update has to follow open before submit has anything to read.
 */
#include "screens/entry/Server_Register_Ctrl.h"

#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"

namespace {

constexpr int kMaxQqLength = 50;

}  // namespace

void Server_Register_Ctrl::open() {
    add(FuncGame::getBackGroupById("loginbg"));
    add(FuncRes::getResByName("bg.serverregisterbg"), {160, 50});
    FuncGame::addPictureButton(*this, {248, 520}, "login.btncancel", [this] { rm(); });
    FuncGame::addPictureButton(*this, {510, 520}, "login.btnsubmit", [this] { submit(); });
}

void Server_Register_Ctrl::update() {
    MC& form = info_MC.rebuild();
    form.add(FuncText::getTextFieldC({80, 468, 800, 32},
                                     "请牢记您的帐号和密码，并确保QQ号码真实性，以便找回密码。", kWhite, 22));
    fields.addTo(form, {372, 125, 388, 50}, 80, kMaxQqLength);
}

void Server_Register_Ctrl::submit() {
    using namespace AccountForm;
    // Read once, so the checks and the sign-up work on the same values.
    const Entries entries = fields.entries();
    if (passes(rt, entries,
               {kHasName, kHasPassword, kPasswordIsLongEnough, kPasswordsMatch, kQqIsLongEnough}))
        signUp(rt, entries);
}
