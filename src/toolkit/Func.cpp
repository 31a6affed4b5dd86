/*
 * Gathers stateless helpers that screens call on display objects, clips and input fields, along
 * with two formatters for times and amounts.
 */
#include "toolkit/Func.h"

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "toolkit/assets/Sounds.h"

void Func::size(DisplayObject& object, double width, double height) {
    object.setWidth(width);
    object.setHeight(height);
}

void Func::zoom(DisplayObject& object, double rate) {
    object.setScale(rate, rate);
}

void Func::rm(DisplayObject* object) {
    if (!object) return;
    // Hidden first, so that an object without a parent disappears as well.
    object->setVisible(false);
    if (object->parent()) object->parent()->remove(*object);
}

void Func::click(DisplayObject& object, Action action) {
    object.addEventListener(EventType::Click, [action = std::move(action)](const Event&) {
        FuncGame::playLocalSoundById("mouseclick");
        // Called without a check, so the action must not be empty.
        action();
    });
}

void Func::stop(Clip& clip) {
    // Takes the clip's last-frame slot, so a later addFuncAtLastFrame on the same clip replaces
    // this stop.
    addFuncAtLastFrame(clip, [&clip] { clip.stop(); });
}

void Func::addFuncAtLastFrame(Clip& clip, Action action) {
    clip.setFrameAction(clip.lastFrame(), std::move(action));
}

void Func::inputFoucs(InputSc& field) {
    field.addEventListener(EventType::FocusIn, [&field](const Event&) { field.setText(""); });
}

void Func::callJs(const std::string& function, const std::string& argument) {
    Runtime::current().application.callPageScript(function, argument);
}

std::string Func::fmtTimeHHMMSS(std::int64_t seconds) {
    const auto padded = [](std::int64_t count) { return (count < 10 ? "0" : "") + std::to_string(count); };
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    return padded(seconds / 3600) + ":" + padded(seconds / 60 % 60) + ":" + padded(seconds % 60);
}

std::string Func::getNumWan(const Value& amount) {
    constexpr int kWan = 10000;
    const int whole = amount.toInt();
    // Integer division drops the remainder, so 19999 shows as "1万".
    return whole >= kWan ? std::to_string(whole / kWan) + "万" : std::to_string(whole);
}
