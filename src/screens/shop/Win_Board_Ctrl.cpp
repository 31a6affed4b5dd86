/*
 * Shows one of two pages below the tab bar, chosen by rt.currentPayNavType: the activity banners
 * or the guide. The banner page reads its list from rt.oBoard and remembers its place in
 * pageIndex; a page button changes that index and redraws the pager alone. A tap on a banner goes
 * through a table of navigation functions.
 */
#include "screens/shop/Win_Board_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/Activity.h"
#include "screens/shop/GuidePage.h"
#include "toolkit/LiveRows.h"
#include "toolkit/assets/RemotePictures.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr Rect kBanner{60, 52, 840, 400};
constexpr double kButtonPitch = 90, kButtonTop = 464;

/// Where a banner leads, by its link number from 1.
constexpr void (*kLinks[])(Main&) = {Open::topUp,      Open::freshSupplier, Open::freshRecruit,
                                     Open::freshBless, Open::freshStamina,  Open::freshCompose};

}  // namespace

void Win_Board_Ctrl::addFrame() {
    const bool showsActivities = rt.currentPayNavType == PayTab::Activities;
    addPicture(*this, showsActivities ? "bg.noticebg01" : "bg.boardview12", {20, 20});
    // Keeps the page beneath the flowers, which overhang the banner's corners.
    page.rebuild();
    if (showsActivities) add(FuncGame::getBackFlowerBig(rt, FlowerLayout::Activity));
}

void Win_Board_Ctrl::update() {
    nav.update();
    // Returns before the rebuild below, because updatePager rebuilds the same layer itself.
    if (rt.currentPayNavType == PayTab::Activities) return updatePager();
    MC& sheet = page.rebuild();
    if (rt.currentPayNavType == PayTab::Guide) sheet.add(guidePage(), {60, 60});
}

void Win_Board_Ctrl::updatePager() {
    MC& pager = page.rebuild();
    const Value activities = Activity::listOf(rt.oBoard);
    // The list may be shorter than when the page was chosen, so an index past its end falls back
    // to the first page.
    if (pageIndex >= activities.size()) pageIndex = 0;
    if (const Activity activity{activities[pageIndex]}; activity.hasBanner()) {
        MC& banner = pager.add(FuncGame::getRemoteImgFileById(rt, activity.bannerUrl()), kBanner.origin());
        banner.setMask({0, 0, kBanner.width, kBanner.height});
        // The link is copied into the handler, since the activity itself is gone once this block
        // ends.
        Func::click(banner, [this, link = activity.link()] { follow(link); });
    }
    if (activities.size() > 1) addPageButtons(pager, activities.size());
}

void Win_Board_Ctrl::addPageButtons(MC& pager, int pages) {
    // Three buttons make a row 270 wide, centred in the layout. With enough pages left turns
    // negative, and slotsWithin then narrows the loop to the slots that fall on the screen.
    const double left = (kLayout.width - kButtonPitch * pages) / 2;
    // The row is centred however long it is, so a long one runs off both sides of the screen.
    const auto [first, end] = Func::slotsWithin(pages, left, kButtonPitch, 0, kLayout.width);
    for (int index = first; index < end; ++index) {
        const char* picture = index == pageIndex ? "btn.btnnotice01" : "btn.btnnotice02";
        MC& button = FuncGame::addPictureButton(pager, {left + kButtonPitch * index, kButtonTop}, picture,
                                                [this, index] {
                                                    // The index has to change first, as updatePager
                                                    // picks both the banner and the highlighted button
                                                    // by it.
                                                    pageIndex = index;
                                                    updatePager();
                                                });
        addText(button, Align::Center, {0, 11, kButtonPitch, 48}, index + 1, 34);
    }
}

void Win_Board_Ctrl::follow(int link) {
    // Links count from 1 and the table from 0: link 1 calls kLinks[0] and link 6 calls kLinks[5].
    // Any other number, such as 0 or 7, does nothing.
    if (link >= 1 && link <= std::ssize(kLinks)) kLinks[link - 1](rt);
}
