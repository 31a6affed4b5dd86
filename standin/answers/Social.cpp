// The player's name, the postbox and the courier.

#include "standin/answers/Areas.h"

namespace standin {
namespace {

constexpr int kCourierVip = 8;

enum MailState : int { kToClaim, kClaimed, kNoAttachment };

void rename(Call& call) {
    takeName(call, "名字");
    call.player.pay({.gold = catalogue().renameGold});
    call.toast("改名成功！");
}

Wire mailRecord(const Mail& mail) {
    const int state = mail.claimable() ? kToClaim : mail.claimed ? kClaimed : kNoAttachment;
    return {{"i", mail.id}, {"t", 1}, {"h", mail.title}, {"c", mail.text}, {"d", Date(mail.sentAt).stamp()},
            {"f", state}};
}

void postbox(Call& call) {
    call.reply.set("postbox", listOf(call.player.mail, mailRecord));
}

void claimMail(Call& call) {
    Mail& mail = requireById(call.player.mail, call.request.number("a"), "没有这封邮件。");
    require(mail.claimable(), "这封邮件没有可领取的附件。");
    mail.claimed = true;
    call.award(mail.attachment);
    postbox(call);
}

void findRecipient(Call& call) {
    const std::string sought = call.request.typed("b", "小主名称", kLongestPlayerName);
    const Player* found = call.state.playerNamed(sought);
    if (!found) found = findById(call.state.players, call.request.number("b"));
    Wire::List rows;
    if (found) {
        rows.push_back(
            {{"i", found->id}, {"n", found->name}, {"l", found->level}, {"h", call.state.titleOf(*found)}});
    } else {
        call.toast("没有找到这位小主。");
    }
    call.reply.set("friendp", {{"b", sought}, {"ts", rows}});
}

void sendGold(Call& call) {
    Player& recipient = call.state.player(call.request.number("fid"));
    const Bundle parcel{.gold = call.request.number("a")};
    require(call.player.vip() >= kCourierVip, "VIP8才能使用邮差。");
    require(recipient.id != call.player.id, "不能赠送自己！");
    require(parcel.gold > 0, "金币数量不正确。");
    call.player.pay(parcel);
    recipient.send({.title = "邮差来信",
                    .text = concat(call.player.name, "送来了", parcel.gold, "金币。"),
                    .attachment = parcel},
                   call.now);
    call.reply.set("rs", 1);
    call.toast(concat("已将", parcel.gold, "金币送往", recipient.name, "处。"));
}

}  // namespace

void takeName(Call& call, const std::string& label) {
    const std::string name = call.request.typed("b", label, kLongestPlayerName);
    const Player* owner = call.state.playerNamed(name);
    require(!owner || owner == &call.player, "这个名字已经有人用了。");
    call.player.name = name;
}

Routes socialRoutes() {
    return {{"i3", rename}, {"postbox", postbox}, {"i1", claimMail}, {"h6", findRecipient}, {"h7", sendGold}};
}

}  // namespace standin
