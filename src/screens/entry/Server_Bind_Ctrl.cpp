/*
 * Shows a form that gives the current account a name, password and qq number. The captions, bars
 * and figure belong to the fixed frame, while the fields, notice and button sit on a layer that
 * update rebuilds. Confirming reads the fields, runs the shared checks and sends the result as one
 * action.
 */
#include "screens/entry/Server_Bind_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "screens/common/Backboard.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Scenery.h"

namespace {

constexpr const char* kCaptions[] = {"帐　　号", "密　　码", "确认密码", "qq号"};
constexpr Point kFirstBar{225, 118};
constexpr double kRowPitch = 90;
constexpr Colour kWarning = 0xFF7A45;

}  // namespace

void Server_Bind_Ctrl::addFrame() {
    addBackboard(*this, rt);
    add(FuncGame::getBackFlowerSmall());
    add(FuncRes::getResByName("bg.boardbg7"), {60, 85});
    Point bar = kFirstBar;
    // One bar for each caption, at y 118, 208, 298 and 388. The captions must keep the order in
    // which Fields adds its inputs.
    for (const char* caption : kCaptions) {
        add(FuncText::getTextFieldR({75, bar.y + 11, 135, 40}, caption, kWhite, 28));
        add(FuncRes::getResByName("bg.barbgbind"), bar);
        bar.y += kRowPitch;
    }
    Func::zoom(add(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, FuncGame::kMaid), {680, 270}),
               0.8);
}

void Server_Bind_Ctrl::update() {
    MC& form = view_MC.rebuild();
    // Uses the same start and pitch as the bars, inset by 14 and 6, so each field stays inside its
    // bar if either constant changes. A rebuild makes new, empty fields.
    fields.addTo(form, {kFirstBar.x + 14, kFirstBar.y + 6, 312, 50}, kRowPitch, AccountForm::kMaxLength);
    addNotice(form);
    FuncGame::addButtonSmall(form, {790, 555}, ButtonStyle::Confirm, "确认", [this] { confirm(); });
}

void Server_Bind_Ctrl::addNotice(MC& form) const {
    form.add(FuncText::getTextField({625, 90, 295, 80}, "当前帐号为：" + rt.login_username, kWhite, 20));
    const char* warning = "绑定帐号功能只能使用一次。\n请牢记帐号、密码、qq号，\n以便得到更好的保障。";
    form.add(FuncText::getTextField({625, 160, 295, 100}, warning, kWarning, 20)).setLeading(6);
}

void Server_Bind_Ctrl::confirm() {
    using namespace AccountForm;
    const Entries entries = fields.entries();
    // Stops at the first check that fails, with its message shown and nothing sent, so the player
    // can correct the entries.
    if (!passes(rt, entries, {kHasName, kNameIsPlain, kHasPassword, kPasswordsMatch, kQqIsLongEnough}))
        return;
    FuncSetData::sendAction(rt,
                            Query::key("m3")
                                .addEncoded("b", entries.name)
                                .addEncoded("p", entries.password)
                                .addEncoded("q", entries.qq),
                            0);
}
