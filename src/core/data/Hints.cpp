/*
 * Picks one reminder for the player and later acts on it. `getTipSpeakId` leaves the id and text
 * of the first matching row on the root, and `followTipSpeak` uses that id to call the action of
 * the same row.
 */
#include "core/data/Hints.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/Pending.h"

namespace {

struct Hint {
    Pending::Counter counter;
    const char* text;
    // Called without a null check, so a hint that leads nowhere, like the one for rumours, needs
    // an empty function.
    void (*follow)(Main&);
};

/// In the order in which they are tried; a hint's id is its position, from 1.
constexpr Hint kHints[] = {
    {Pending::Rumours, "宫里今儿又传着不少风言风语。[前往处理]", [](Main&) {}},
    {Pending::Mail, "积压了不少奏折，请小主重击鹦鹉批阅。[前往处理]", Open::freshPostbox},
    {Pending::Palace, "近来宫中事务繁多，请小主酌情处理。[前往处理]", Open::freshPalace},
    {Pending::Greeting, "小主今日尚未向太后问安，请速速前往。[前往处理]", Open::greeting},
    {Pending::DailyTasks, "内务府差人来报，请小主领取每日用度。[前往处理]", Open::dailyTasks},
    {Pending::StoreGifts, "小主勤修苦练，自然可以获得一份极好的回报。[前往处理]", Open::giftBag},
    {Pending::WorldBoss, "近日城外妖气颇重，各宫奉旨除妖。[前往处理]", Open::worldBoss},
    {Pending::Arena, "总有那么几个矫情的贱人，不教育是不行的。[前往处理]", Open::arena},
    {Pending::TopUpTip, "近日番邦又进献了几匹上好绸缎，小主还不瞧瞧去。[前往处理]", Open::topUp},
    {Pending::SupplierTip, "久居宫中，一技傍身还是很重要的。[前往处理]", Open::supplier},
};

}  // namespace

void FuncConfig::getTipSpeakId(Main& rt) {
    const Pending pending{rt.oCph};
    // When `pending` is false the previous hint keeps both its id and its text.
    if (!pending) return;
    const Hint* hint =
        std::ranges::find_if(kHints, [&](const Hint& each) { return pending.has(each.counter); });
    const bool found = hint != std::end(kHints);
    // With only mail pending, the second row matches: `hint - kHints` is 1 and the id becomes 2.
    // No match gives 0.
    rt.currentTipSpeakId = found ? static_cast<int>(hint - kHints) + 1 : 0;
    rt.currentTipSpeakText = found ? hint->text : "";
}

void FuncConfig::followTipSpeak(Main& rt) {
    // Id 2 calls `kHints[1]`, and 0 is skipped because it would index before the table.
    if (rt.currentTipSpeakId > 0) kHints[rt.currentTipSpeakId - 1].follow(rt);
}
