/*
 * Leads a new player through pages that replace one another on a single layer: sex, companion,
 * name, then the story clips. Each confirm step tests the choice and either shows a message or
 * moves on, and the back buttons return one page. Choices live on the root, so a page that is
 * rebuilt, or a new screen, can still mark them. Confirming the name sends all three together; the
 * clips are shown through updateAction, which leads to a fight or, at the end, to the task
 * request.
 */
#include "screens/entry/Game_Story_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/data/FuncConfig.h"
#include "core/net/Request.h"
#include "core/records/Companion.h"
#include "core/sdk/StorePlatform.h"
#include "platform/io/Utf8.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

// Indexed by clip number less kFirstClip, so it needs one entry for each clip up to kLastClip.
constexpr const char* kClips[] = {"action.storynewMC", "action.storynew2MC", "action.storynew3MC"};

constexpr const char* kAskSex = "还不知道你是GG还是MM呢";
constexpr const char* kAskServant = "后宫凶险挑选一个给力的随从是必须的";
constexpr const char* kAskName = "给自己起个响当当的名字去闯荡后宫吧";

constexpr int kShortestName = 2, kLongestName = 35;
constexpr Colour kDarkBrown = 0x4A2410;

/// An option is drawn about the spot that its figure stands on.
constexpr double kOptionGround = 385, kOptionPitch = 270;
/// More options than this shrink to fit; more than the most are left out.
constexpr int kFullSizeOptions = 3, kMostOptions = 8;

// Spreads the options evenly about the centre. Two options keep full size and stand 135 to the
// left and right; six shrink to 3 / 6 = 0.5, which also halves the pitch to 135, so the first
// stands 2.5 * 135 = 337.5 left of centre.
void addInRow(MC& board, const View& option, int index, int count) {
    const double scale = std::min(1.0, static_cast<double>(kFullSizeOptions) / count);
    Func::zoom(*option, scale);
    board.add(option,
              {kLayout.centre().x + (index - (count - 1) / 2.0) * kOptionPitch * scale, kOptionGround});
}

/// The light behind the chosen figure overlaps its neighbours, so only the returned part takes the taps.
MC& addFigureGroup(MC& option, bool chosen) {
    if (chosen) addClip(option, "action.storysexMC", {0, -190});
    return option.addGroup();
}

}  // namespace

void Game_Story_Ctrl::open() {
    add(FuncGame::getBackGroupById("loginbg"));
}

// The variant edition shows a scroll first, and a tap on it joins the usual path at the choice of
// sex.
void Game_Story_Ctrl::update() {
    if (rt.platform->isVariantEdition()) return updateOpen();
    updateSex();
}

void Game_Story_Ctrl::updateOpen() {
    MC& intro = page.rebuild();
    intro.add(FuncGame::playActionById("action.openjuanMC"));
    Func::click(intro, [this] { updateSex(); });
}

MC& Game_Story_Ctrl::rebuildChoice() {
    MC& board = page.rebuild();
    addPicture(board, "bg.storyboard", {20, 16});
    return board;
}

void Game_Story_Ctrl::updateSex() {
    MC& board = rebuildChoice();
    for (const int sex : {1, 2}) {
        addInRow(board, sexOption(sex), sex - 1, 2);
    }
    // No way back from the first choice, so the bar gets an empty action and leaves out its return
    // button.
    addSpeechBar(kAskSex, {}, [this] { confirmSex(); });
}

View Game_Story_Ctrl::sexOption(int sex) {
    const bool chosen = sex == rt.currentGameSexId;
    View option = makeView();
    MC& figure = addFigureGroup(*option, chosen);
    addPicture(figure, "bg.storysex" + std::to_string(sex), {-120, -335});
    addPicture(figure, (chosen ? "icon.iconsex0" : "icon.iconsex1") + std::to_string(sex), {-90, 28});
    // A tap only records the choice and redraws the page, which moves the light to the new figure.
    // The bar's button is what moves on.
    Func::click(figure, [this, sex] {
        rt.currentGameSexId = sex;
        updateSex();
    });
    return option;
}

void Game_Story_Ctrl::confirmSex() {
    if (rt.currentGameSexId <= 0) return FuncConfirm::stateTweenMc(rt, std::string(kAskSex) + "！");
    updateServant();
}

void Game_Story_Ctrl::updateServant() {
    MC& board = rebuildChoice();
    const Value companions = Companion::listOf(rt.oCfg);
    // Capped before the layout, since addInRow works out scale and spacing from the number of
    // options shown.
    const int count = std::min(companions.size(), kMostOptions);
    for (int index = 0; index < count; ++index) {
        addInRow(board, servantOption(Companion{companions[index]}), index, count);
    }
    addSpeechBar(
        kAskServant, [this] { updateSex(); }, [this] { confirmServant(); });
}

View Game_Story_Ctrl::servantOption(const Companion& companion) {
    using FuncGame::CardPicture;
    // The test for a positive id keeps an option without one from looking chosen while
    // currentGameCharId is still 0.
    const bool chosen = companion.id() > 0 && companion.id() == rt.currentGameCharId;
    View option = makeView();
    MC& figure = addFigureGroup(*option, chosen);
    addPicture(figure, chosen ? "bg.selectcharstagered" : "bg.selectcharstageyellow", {-120, -26});
    const Image picture = FuncGame::getCharCardById(
        rt, companion.hasBigPicture() ? CardPicture::Big : CardPicture::Small, companion.templateId());
    // Centres a picture of any width and puts its lower edge 10 below the option's origin, so that
    // figures of different heights share one ground line.
    figure.add(picture, {-picture->width() / 2, 10 - picture->height()});
    addText(figure, Align::Center, {-70, 26, 140, 36}, companion.name(), 24, chosen ? kWhite : kDarkBrown);
    // The id is copied because the companion is a temporary of the loop in updateServant and is
    // gone by the time of a tap.
    Func::click(figure, [this, id = companion.id()] {
        rt.currentGameCharId = id;
        updateServant();
    });
    return option;
}

void Game_Story_Ctrl::confirmServant() {
    if (rt.currentGameCharId <= 0) return FuncConfirm::stateTweenMc(rt, std::string(kAskServant) + "！");
    updateName();
}

void Game_Story_Ctrl::updateName() {
    // A name confirmed earlier wins over the one from the login config. Text that was typed but
    // not confirmed is not kept when the player goes back.
    const std::string offered =
        rt.currentGameName.empty() ? FuncConfig::getLoginConfig().name : rt.currentGameName;
    MC& plate = page.rebuild().addGroup({220, 280});
    addPicture(plate, "bg.storynamebg");
    currentGameInput = plate.add(FuncInput::getInput({66, 86, 388, 42}, offered, kGold, 30, kLongestName));
    addSpeechBar(
        kAskName, [this] { updateServant(); }, [this] { confirmName(); });
}

void Game_Story_Ctrl::confirmName() {
    const std::string name = FuncInput::textOf(currentGameInput);
    if (Utf8::length(name) < kShortestName) return FuncConfirm::stateTweenMc(rt, "角色姓名不能小于2位！");
    rt.currentGameName = name;
    FuncSetData::sendAction(
        rt,
        Query::key("m1").add("a", rt.currentGameCharId).addEncoded("b", name).add("c", rt.currentGameSexId),
        kChoicesCode, "选择陪伴人物及名称");
}

// The bar is added to the current page, so call this after the page has been rebuilt; a rebuild
// afterwards would remove it.
void Game_Story_Ctrl::addSpeechBar(const std::string& line, Func::Action back, Func::Action next) {
    MC& bar = page->addGroup({20, 490});
    Func::size(addPicture(bar, "bg.speakbg"), 920, 138);
    addPicture(bar, "bg.storycameo");
    addText(bar, Align::Left, {146, 53, 400, 36}, line, 22);
    if (back) FuncGame::addButtonSmall(bar, {540, 31}, ButtonStyle::Return, "返回", std::move(back));
    FuncGame::addButtonBig(bar, {686, 31}, ButtonStyle::Confirm, "下一步", std::move(next));
}

void Game_Story_Ctrl::updateAction(int clip) {
    // Only the first clip asks for the task descriptions and opens the battle scene.
    if (clip == kFirstClip) {
        FuncSetData::getData(rt, {.action = "taskdes", .title = "获取任务描述数据"});
        Open::scene(rt, SceneId::Battle);
    }
    MC& film = page.rebuild().add(FuncGame::playActionById(kClips[clip - kFirstClip]));
    // Clips 1 and 2 wait for a tap and lead into fights 1 and 2. Only the last clip gets past this
    // line, and it finishes by a tap or by reaching its last frame.
    if (clip < kLastClip) return Func::click(film, [this, clip] { fight(clip); });
    Func::click(film, [this] { finish(); });
    Func::addFuncAtLastFrame(film, [this, &film] {
        film.stop();
        finish();
    });
}

void Game_Story_Ctrl::fight(int number) {
    // The kind and number of the fight are put on the root before the request, so they are in
    // place when its reply comes. The kind also serves as the request code.
    rt.currentFightType = FightKind::Story;
    rt.currentGamePkId = number;
    FuncSetData::sendAction(rt, Query::key("m4").add("a", number), static_cast<int>(FightKind::Story),
                            "新手引导战斗动画");
}

void Game_Story_Ctrl::finish() {
    FuncSetData::getData(rt, {.action = "task", .title = "获取任务数据"});
}
