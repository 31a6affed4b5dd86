/*
 * Fills the guild's alert dialog with a message, the inputs its type needs and a confirm button.
 * ask() opens the dialog and picks the content by type; each content method then states its
 * message, its checks and the query to send. Confirming runs the checks in order and sends the
 * action only if all hold. The two types that set management data offer no return button.
 */
#include "screens/guild/Guild_Alert_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "core/records/Membership.h"
#include "screens/guild/GuildViews.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using enum GuildForm::Field;

namespace {

constexpr Point kLoneButtonPlace{409, 420};
/// The picture over a question without inputs.
constexpr Point kHallPlace{340, 180};
/// The message and the inputs under it are centred on this line.
constexpr double kMiddle = 298;
constexpr double kMessageLeft = 260, kMessageWidth = 440, kMessageHeight = 50, kRowPitch = 60;

}  // namespace

void Guild_Alert_Ctrl::ask(Main& rt, Type type, int gold) {
    // This call has to come first, since the next line uses the dialog it leaves in
    // guild_Alert_Ctrl.
    rt.updateGuildAlert();
    rt.guild_Alert_Ctrl->addContent(type, gold);
}

void Guild_Alert_Ctrl::askForManagementData(Main& rt, const Value& prompt) {
    // A prompt of zero or less asks for nothing. Above that, any role but the master's leads to
    // the vice master's dialog.
    if (prompt.toNumber() <= 0) return;
    ask(rt, guildRoleOf(prompt) == GuildRole::Master ? Type::MasterPassword : Type::VicePassword);
}

void Guild_Alert_Ctrl::addFrame() {
    Pieces::addPicture(*this, "title.titleguild01", GuildViews::kDialogTitlePlace);
}

void Guild_Alert_Ctrl::addContent(Type type, int gold) {
    // Set before any content is added, because addMessage takes its alignment from it and
    // addConfirm its button place.
    isForced = type == Type::MasterPassword || type == Type::VicePassword;
    if (!isForced) addReturnButton(kReturnPlace);
    switch (type) {
        case Type::Rename: return addRename();
        case Type::Disband: return addOver();
        case Type::Leave: return addExit();
        case Type::Donate: return addGold(gold);
        case Type::MasterPassword: return addSetMasterPassword();
        case Type::VicePassword: return addSetAdminPassword();
    }
}

void Guild_Alert_Ctrl::addRename() {
    addMessage("小主，您确认要消耗{200贡献度}，修改宗府名称吗？",
               {{Name, "新宗府名："}, {Password, "管理密码："}});
    // The query is built on the press, not here, so it carries what has been typed by then.
    addConfirm({GuildForm::kHasNewName, GuildForm::kHasPassword}, GuildCode::kRename, [this] {
        return Query::key("j15").addEncoded("b", form.text(Name)).addEncoded("p", form.text(Password));
    });
}

void Guild_Alert_Ctrl::addOver() {
    addMessage("小主，您确认要解散辛辛苦苦创建的宗府吗？", {{Password, "管理密码："}, {Mail, "管理邮箱："}});
    addConfirm({GuildForm::kHasPassword, GuildForm::kHasMail}, GuildCode::kDisband, [this] {
        return Query::key("j17").addEncoded("q", form.text(Mail)).addEncoded("p", form.text(Password));
    });
}

void Guild_Alert_Ctrl::addExit() {
    addMessage("小主，您确认要退出宗府吗？");
    addConfirm({}, GuildCode::kPlain, [] { return Query::key("j7"); });
}

void Guild_Alert_Ctrl::addGold(int gold) {
    addMessage("小主，您确认要给宗府捐献{" + std::to_string(gold) + "金币}吗？");
    // The amount is captured by value, so the sum sent is the one shown in the message.
    addConfirm({}, GuildCode::kDonate, [gold] { return Query::key("j8").add("a", gold); });
}

void Guild_Alert_Ctrl::addSetMasterPassword() {
    addMessage("小主，您现在是{宗主}，请设置管理信息。",
               {{Password, "管理密码："}, {Confirmation, "确认密码："}, {Mail, "宗主邮箱："}});
    addConfirm(
        {GuildForm::kHasPassword, GuildForm::kPasswordsMatch, GuildForm::kHasMail},
        GuildCode::kMasterPassword, [this] {
            return Query::key("j14").addEncoded("p", form.text(Password)).addEncoded("q", form.text(Mail));
        });
}

void Guild_Alert_Ctrl::addSetAdminPassword() {
    addMessage("小主，您现在是宗府的{副宗主}，请设置管理密码。",
               {{Password, "管理密码："}, {Confirmation, "确认密码："}});
    addConfirm({GuildForm::kHasPassword, GuildForm::kPasswordsMatch}, GuildCode::kVicePassword,
               [this] { return Query::key("j12").addEncoded("p", form.text(Password)); });
}

void Guild_Alert_Ctrl::addMessage(const std::string& message, Inputs inputs) {
    // Message and rows are centred together. Two inputs make a block of 50 + 2 * 60 = 170, so the
    // message starts at 298 - 85 = 213 and the rows at 263 and 323.
    double top = kMiddle - (kMessageHeight + kRowPitch * static_cast<double>(inputs.size())) / 2;
    // Without inputs the hall picture fills the space, and the message goes right below its lower
    // edge instead.
    if (inputs.size() == 0) top = Pieces::addPicture(*this, "bg.guildhall", kHallPlace).bounds().bottom();
    const Rect box{kMessageLeft, top, kMessageWidth, kMessageHeight};
    Pieces::addMarkedText(*this, Align::Left, box, message, 20)
        .setAlign(isForced ? Align::Left : Align::Center)
        .setLetterSpace(-1);
    top += kMessageHeight;
    for (const auto& [field, label] : inputs) {
        form.addDialogRow(*this, field, label, top);
        top += kRowPitch;
    }
}

void Guild_Alert_Ctrl::addConfirm(std::vector<GuildForm::Check> checks, int code,
                                  std::function<Query()> query) {
    // With no return button beside it, the confirm button takes the place meant for a single one.
    const Point place = isForced ? kLoneButtonPlace : GuildViews::kDialogButtonPlace;
    FuncGame::addButtonSmall(*this, place, ButtonStyle::Confirm, "确认", [this, checks, code, query] {
        if (form.passes(rt, checks)) FuncSetData::sendAction(rt, query(), code);
    });
}
