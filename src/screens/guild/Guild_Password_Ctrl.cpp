#include "screens/guild/Guild_Password_Ctrl.h"

#include "core/Main.h"
#include "screens/guild/GuildViews.h"
#include "screens/guild/Guild_List_Ctrl.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr Rect kQuestion{260, 215, 440, 88};
constexpr double kInputTop = 305;
constexpr int kTextSize = 22;

}  // namespace

void Guild_Password_Ctrl::ask(Main& rt, const MemberAction& action, const std::string& memberName) {
    rt.updateGuildPassword();
    rt.guild_Password_Ctrl->addQuestion(action, memberName);
}

void Guild_Password_Ctrl::addClose() {
    FuncGame::addButtonSmall(*this, kReturnPlace, ButtonStyle::Return, "返回", [this] { rm(); });
}

void Guild_Password_Ctrl::addFrame() {
    Pieces::addPicture(*this, "title.titleguild01", GuildViews::kDialogTitlePlace);
    form.addDialogRow(*this, GuildForm::Password, "管理密码：", kInputTop, kTextSize);
}

void Guild_Password_Ctrl::addQuestion(const MemberAction& action, const std::string& memberName) {
    const std::string question = action.opening + memberName + action.closing;
    Pieces::addMarkedText(*this, Align::Center, kQuestion, question, kTextSize);
    FuncGame::addButtonSmall(*this, GuildViews::kDialogButtonPlace, ButtonStyle::Confirm, "确认",
                             [this, action] { confirm(action); });
}

void Guild_Password_Ctrl::confirm(const MemberAction& action) {
    if (form.passes(rt, std::array{GuildForm::kHasPassword}) && rt.guild_List_Ctrl)
        rt.guild_List_Ctrl->password(action, form.text(GuildForm::Password));
}
