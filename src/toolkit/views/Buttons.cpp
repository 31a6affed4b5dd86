/*
 * Composes buttons from a picture and an optional caption, and can bind the tap and place the
 * result in a parent in one step. The get functions return an unbound, unplaced button; the add
 * functions pass such a button through addClickable and hand back the placed clip, so the caller
 * can go on adjusting it.
 */
#include "toolkit/views/Buttons.h"

#include "toolkit/assets/FuncRes.h"
#include "toolkit/text/FuncText.h"

namespace FuncGame {
namespace {

// The style's number completes the picture name: "btn.btnbasepa0" with Confirm gives
// "btn.btnbasepa05". A new style therefore needs a picture in both the small and the big family.
View labelledButton(const char* pictureFamily, double width, ButtonStyle style, const std::string& caption) {
    View button = makeView();
    button->add(FuncRes::getResByName(pictureFamily + std::to_string(static_cast<int>(style))));
    button->add(FuncText::getTextFieldC({0, 21, width, 40}, caption, kWhite, 29)).setLetterSpace(4);
    return button;
}

MC& addClickable(Container& parent, Point place, const View& button, Func::Action action) {
    Func::click(*button, std::move(action));
    return parent.add(button, place);
}

}  // namespace

View getButtonSmall(ButtonStyle style, const std::string& caption) {
    return labelledButton("btn.btnbasepa0", 142, style, caption);
}

View getButtonBig(ButtonStyle style, const std::string& caption) {
    return labelledButton("btn.btnbasepb0", 202, style, caption);
}

MC& addButtonSmall(Container& parent, Point place, ButtonStyle style, const std::string& caption,
                   Func::Action action) {
    return addClickable(parent, place, getButtonSmall(style, caption), std::move(action));
}

MC& addButtonBig(Container& parent, Point place, ButtonStyle style, const std::string& caption,
                 Func::Action action) {
    return addClickable(parent, place, getButtonBig(style, caption), std::move(action));
}

MC& addPictureButton(Container& parent, Point place, std::string_view picture, Func::Action action) {
    const View button = makeView();
    button->add(FuncRes::getResByName(picture));
    return addClickable(parent, place, button, std::move(action));
}

// Call this after adding the button and with the same place: later children lie on top, so a cover
// added first would end up underneath.
void coverButtonSmall(Container& parent, Point place) {
    parent.add(FuncRes::getResByName("btn.btnblack"), place);
}

void coverButtonBig(Container& parent, Point place) {
    parent.add(FuncRes::getResByName("btn.btnblackbig"), place);
}

}  // namespace FuncGame
