/*
 * Adds ready-made layers to a view: pictures and clips looked up by name, aligned texts, window
 * titles, and card pictures with their frames. Callers pass the container and the place, and
 * layers stack in the order in which they are added. The card helpers build on each other:
 * `addSmallCard` lays down the frame through `addQualityFrame`, then the picture that
 * `cardPicture` picks for the kind.
 */
#include "toolkit/views/Pieces.h"

#include "toolkit/text/Highlight.h"

using FuncGame::CardPicture;

Bitmap& Pieces::addPicture(Container& view, std::string_view name, Point place) {
    return view.add(FuncRes::getResByName(name), place);
}

MC& Pieces::addClip(Container& view, std::string_view name, Point place) {
    return view.add(FuncRes::getResMCById(name), place);
}

void Pieces::addText(Container& view, Align align, const Rect& box, const Value& text, int size,
                     Colour colour) {
    if (text.text().empty()) return;
    view.add(FuncText::getTextField(box, text, colour, size)).setAlign(align);
}

TextSc& Pieces::addMarkedText(Container& view, Align align, const Rect& box, const Value& text, int size,
                              Colour colour, Colour marked) {
    const Label label = FuncText::getTextField(box, text, colour, size);
    label->setAlign(align);
    return view.add(Func::highlight(label, marked));
}

void Pieces::addTitle(Container& window, std::string_view title) {
    const Image picture = FuncRes::getResByName(title);
    // Half of the width that the picture leaves free goes to its left, which centres titles of
    // differing widths.
    window.add(picture, {(kLayout.width - picture->width()) / 2, 4});
}

void Pieces::addTitledBoard(Container& window, std::string_view title, std::string_view board) {
    addTitle(window, title);
    addPicture(window, board, kBoardPlace);
}

Image Pieces::cardPicture(const RootBase& rt, CardKind kind, CardPicture size, const Value& templateId) {
    switch (kind) {
        case CardKind::Character: return FuncGame::getCharCardById(rt, size, templateId);
        case CardKind::Equipment: return FuncGame::getEquipCardById(rt, size, templateId);
        case CardKind::Skill: return FuncGame::getSkillCardById(rt, size, templateId);
    }
    // `cardKindOf` casts the server's number unchecked, so a kind such as 7 matches no case and
    // arrives here.
    return FuncRes::getRes(nullptr);
}

void Pieces::addQualityFrame(Container& view, CardKind kind, CardPicture size, const Value& grade,
                             Point place) {
    if (kind != CardKind::Character && kind != CardKind::Equipment) return;
    const Quality quality(grade);
    if (quality.isValid()) {
        // Grade 8 is step 2, so a small card gets "bg.cardbgs02". The tiers share the six frames.
        addPicture(
            view, (size == CardPicture::Big ? "bg.cardbgb0" : "bg.cardbgs0") + std::to_string(quality.step()),
            place);
    } else if (quality.isOutOfRange()) {
        // No real frame may claim a grade that the table lacks.
        view.add(FuncRes::getRes(FuncRes::placeholderPicture()), place);
    }
}

void Pieces::addSmallCard(Container& view, const RootBase& rt, CardKind kind, const CardFace& card,
                          Point place) {
    addQualityFrame(view, kind, CardPicture::Small, card.grade, place);
    view.add(cardPicture(rt, kind, CardPicture::Small, card.templateId), place);
}
