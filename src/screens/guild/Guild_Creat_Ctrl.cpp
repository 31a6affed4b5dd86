/*
 * Shows the form for founding a guild and sends the request once its inputs pass. The frame holds
 * the board and the create button, while update() rebuilds the sheet with new, empty inputs and
 * registers them in the form. create() reads those inputs, so update() has to run before the
 * button is pressed.
 */
#include "screens/guild/Guild_Creat_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "screens/guild/GuildViews.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using enum GuildForm::Field;

namespace {

constexpr Colour kNoteColour = 0xFF4800;
constexpr int kLabelSize = 30, kLabelLineHeight = 36, kRowPitch = 74;
constexpr Rect kFirstBar{470, 122, 410, 54};

}  // namespace

void Guild_Creat_Ctrl::addFrame() {
    addTitledBoard(*this, "title.titleguild03", "bg.winboardbig");
    FuncGame::addButtonSmall(*this, GuildViews::kCornerButtonPlace, ButtonStyle::Confirm, "创建",
                             [this] { create(); });
}

void Guild_Creat_Ctrl::update() {
    MC& view = sheet.rebuild();
    addPicture(view, "bg.guildmoongate", {56, 150});
    view.add(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, FuncGame::kMaid), {86, 140});
    // The four labels are one text field, so its leading stretches the lines to the pitch of the
    // bars: 36 + 38 = 74.
    view.add(FuncText::getTextField({330, kFirstBar.y + 7, 135, 300},
                                    "宗府名称\n管理密码\n确认密码\n宗主邮箱", kWhite, kLabelSize))
        .setLeading(kRowPitch - kLabelLineHeight);
    Rect bar = kFirstBar;
    // The order matches the label lines, which puts the bars at y 122, 196, 270 and 344.
    for (const GuildForm::Field field : {Name, Password, Confirmation, Mail}) {
        form.addInput(view, field, "bg.barbgbig", bar);
        bar.y += kRowPitch;
    }

    addPicture(view, "bg.guildnotes", {330, 420});
    addText(view, Align::Left, {346, 430, 530, 34}, "请牢记管理密码、邮箱，以便得到更好的保障。", 22,
            kNoteColour);
    // The cost line is left out when there is no price or the price is zero.
    if (const Value price = LevelGates{rt}.guildPrice(); price && price != 0)
        addText(view, Align::Left, {346, 466, 530, 34},
                "创建宗府需要消耗 " + price.text() + " 金币，请小主批示。", 22);
}

void Guild_Creat_Ctrl::create() {
    // The first failure is the one reported, so the order follows the form from top to bottom.
    const std::array checks{GuildForm::kHasName, GuildForm::kHasPassword, GuildForm::kPasswordsMatch,
                            GuildForm::kHasMail};
    if (!form.passes(rt, checks)) return;
    const Query query = Query::key("j1")
                            .addEncoded("b", form.text(Name))
                            .addEncoded("p", form.text(Password))
                            .addEncoded("q", form.text(Mail));
    FuncSetData::sendAction(rt, query, GuildCode::kPlain);
}
