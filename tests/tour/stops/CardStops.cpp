#include "screens/entry/MenuButtons.h"
#include "tour/Tour.h"

namespace {

using namespace MenuButtons;

// Order matters, as a target often appears just because of the tap before it.
void tapAll(Client& client, std::initializer_list<const char*> targets) {
    for (const char* target : targets)
        client.tap(target);
}

void improve(Client& client, const char* kind, const char* card,
             std::initializer_list<const char*> thenTap = {}) {
    // The way to one card's page: the menu button, the kind of card, then the card. With "技能",
    // "凤舞九天" and {"吞噬"} the taps are `kImprove`, 技能, 凤舞九天 and 吞噬; with nothing in `thenTap` the
    // visit ends on the page itself.
    tapAll(client, {kImprove, kind, card});
    tapAll(client, thenTap);
}

void pickFeed(Client& client) {
    // Picks four cards to be devoured but doesn't confirm them. That is the view of the
    // `Win_CardUpgrade_Ctrl` row, and the `Win_Improve_Ctrl_devour` row goes on from here with the
    // confirmation.
    improve(client, "人物", "昭阳公主", {"吞噬", "char.charselectm", "御前侍卫", "绣娘", "药童", "钱掌柜"});
}

// Registers the rows while globals are constructed. Each visit starts again from the home screen,
// so no row may count on the taps of the one above it.
const Tour kCards{
    "cards",
    {
        {"Win_Char_Ctrl", [](Client& client) { client.tap("红缨女将"); }},
        {"Win_CardList_Ctrl",
         [](Client& client) {
             // The first 更换 is part of 点击更换, the caption that opens the card's details, and the
             // last tap goes on from there to the list.
             tapAll(client, {"霍将军", "点击更换", "更换"});
         }},
        {"Win_CardList_Ctrl_equipment",
         [](Client& client) {
             // This card has to keep an empty weapon slot, and for the next row an empty skill
             // slot too, or the captions for adding one wouldn't be there to tap.
             tapAll(client, {"霍将军", "添加武器"});
         }},
        {"Win_CardList_Ctrl_skills",
         [](Client& client) {
             tapAll(client, {"霍将军", "添加技能"});
         }},
        {"Win_Show_Ctrl",
         [](Client& client) {
             tapAll(client, {"昭阳公主", "点击更换"});
         }},
        {"Win_Show_Ctrl_equipment",
         [](Client& client) {
             // Here the slots have to be filled: the tap goes to the equipment by its name, and in
             // the next row to the skill.
             tapAll(client, {"昭阳公主", "九凤冠"});
         }},
        {"Win_Show_Ctrl_skill",
         [](Client& client) {
             tapAll(client, {"昭阳公主", "落英缤纷"});
         }},

        {"Scene_Defend_Ctrl", [](Client& client) { client.tap(kImprove); }},
        {"Win_Defend_Ctrl",
         [](Client& client) {
             // The first two taps of `improve`, ending at the list before a card is chosen.
             tapAll(client, {kImprove, "人物"});
         }},
        {"Win_Improve_Ctrl", [](Client& client) { improve(client, "人物", "昭阳公主", {"培养十次"}); }},
        {"Win_Improve_Ctrl_spare", [](Client& client) { improve(client, "人物", "九尾狐妖"); }},
        {"Win_Improve_Ctrl_decompose", [](Client& client) { improve(client, "人物", "九尾狐妖", {"分解"}); }},
        {"Win_Improve_Ctrl_devour",
         [](Client& client) {
             pickFeed(client);
             client.tap("确认");
         }},
        {"Win_Improve_Ctrl_evolve",
         [](Client& client) {
             improve(client, "人物", "昭阳公主", {"进化", "btn.checkbox"});
         }},
        {"Win_Improve_Ctrl_tooYoung", [](Client& client) { improve(client, "人物", "九尾狐妖", {"进化"}); }},
        {"Win_Improve_Ctrl_stars", [](Client& client) { improve(client, "人物", "昭阳公主", {"升星"}); }},
        {"Win_Improve_Ctrl_cultivate", [](Client& client) { improve(client, "人物", "昭阳公主", {"修为"}); }},
        {"Win_Improve_Ctrl_equipment", [](Client& client) { improve(client, "装备", "凤鸣琴"); }},
        {"Win_Improve_Ctrl_equipmentDevour",
         [](Client& client) { improve(client, "装备", "凤鸣琴", {"吞噬"}); }},
        {"Win_Improve_Ctrl_equipmentEvolve",
         [](Client& client) {
             improve(client, "装备", "凤鸣琴", {"进化", "tip.tiphint"});
         }},
        {"Win_Improve_Ctrl_equipmentStars",
         [](Client& client) { improve(client, "装备", "凤鸣琴", {"升星"}); }},
        {"Win_Improve_Ctrl_skill", [](Client& client) { improve(client, "技能", "凤舞九天"); }},
        {"Win_Improve_Ctrl_skillDevour",
         [](Client& client) { improve(client, "技能", "凤舞九天", {"吞噬"}); }},
        {"Win_CardUpgrade_Ctrl", pickFeed},
        {"Win_CardChange_Ctrl",
         [](Client& client) {
             // Starts from the card's page like the other `improve` rows, but the last two taps
             // leave it for the window in which the card is exchanged for another.
             improve(client, "装备", "凤鸣琴", {"点击更换", "更换"});
         }},

        {"Scene_Store_Ctrl", [](Client& client) { client.tap(kStore); }},
        {"Win_Bag_Ctrl",
         [](Client& client) {
             tapAll(client, {kStore, "礼包"});
         }},
        {"Win_Bag_Ctrl_use",
         [](Client& client) {
             // The card is tapped by its symbol, not by a name, so this row doesn't depend on
             // which gift the bag holds, as long as it holds one.
             tapAll(client, {kStore, "礼包", "bg.cardbgs"});
         }},
        {"Win_Bag_Ctrl_materials",
         [](Client& client) {
             tapAll(client, {kStore, "材料"});
         }},
        {"Win_Bag_Ctrl_fragments",
         [](Client& client) {
             tapAll(client, {kStore, "碎片"});
         }},
        {"Win_Bag_Ctrl_runes",
         [](Client& client) {
             tapAll(client, {kStore, "符文"});
         }},
        {"Win_Bag_Ctrl_sell",
         [](Client& client) {
             // The same tap as in the `Win_Bag_Ctrl_use` row, but on the fragments' tab, where it
             // leads to selling.
             tapAll(client, {kStore, "碎片", "bg.cardbgs"});
         }},

        {"Scene_Market_Ctrl", [](Client& client) { client.tap(kMarket); }},
        {"Win_Recruit_Ctrl",
         [](Client& client) {
             // The last tap draws five cards, so the picture shows the window after a draw.
             tapAll(client, {kMarket, "招募", "连抽五次"});
         }},
        {"Win_Bless_Ctrl",
         [](Client& client) {
             tapAll(client, {kMarket, "神技"});
         }},
        {"Win_Supplier_Ctrl",
         [](Client& client) {
             tapAll(client, {kMarket, "商铺"});
         }},
        {"Win_Supplier_Ctrl_exchange",
         [](Client& client) {
             // Goes one tap further than the row above, onto one of the goods.
             tapAll(client, {kMarket, "商铺", "bg.cardbgs"});
         }},
        {"Win_Compose_Ctrl",
         [](Client& client) {
             tapAll(client, {kMarket, "合成", "bg.cardbgs"});
         }},
    }};

}  // namespace
