/*
 * Asks for the management password and hands it to a callback once the form accepts it. The caller
 * supplies the question and the next step, so one prompt serves different member actions.
 */
#include "screens/guild/Guild_Password_Ctrl.h"

#include "core/Main.h"
#include "screens/guild/GuildViews.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr Rect kQuestion{260, 215, 440, 88};
constexpr double kInputTop = 305;
constexpr int kTextSize = 22;

}  // namespace

void Guild_Password_Ctrl::ask(Main& rt, const std::string& question, Next next) {
    rt.updateGuildPassword();
    // updateGuildPassword has to run first, as the question is added to the window it opens.
    rt.guild_Password_Ctrl->addQuestion(question, std::move(next));
}

void Guild_Password_Ctrl::addClose() {
    FuncGame::addButtonSmall(*this, kReturnPlace, ButtonStyle::Return, "返回", [this] { rm(); });
}

void Guild_Password_Ctrl::addFrame() {
    Pieces::addPicture(*this, "title.titleguild01", GuildViews::kDialogTitlePlace);
    form.addDialogRow(*this, GuildForm::Password, "管理密码：", kInputTop, kTextSize);
}

void Guild_Password_Ctrl::addQuestion(const std::string& question, Next next) {
    Pieces::addMarkedText(*this, Align::Center, kQuestion, question, kTextSize);
    // The button's handler owns the callback, since it is needed after this method has returned.
    FuncGame::addButtonSmall(*this, GuildViews::kDialogButtonPlace, ButtonStyle::Confirm, "确认",
                             [this, next = std::move(next)] { confirm(next); });
}

void Guild_Password_Ctrl::confirm(const Next& next) {
    if (form.passes(rt, std::array{GuildForm::kHasPassword})) next(form.text(GuildForm::Password));
}
