/*
 * Draws one picture at its own size, placed by the state it is given; without a picture its bounds
 * are empty.
 */
#include "platform/display/Bitmap.h"

Rect Bitmap::contentBounds() const {
    return picture ? Rect{0, 0, picture->size.width, picture->size.height} : Rect{};
}

void Bitmap::draw(DrawList& list, const DrawState& state) const {
    list.push_back({.picture = picture,
                    .area = contentBounds(),
                    .transform = state.transform,
                    .clip = state.clip,
                    .alpha = state.alpha});
}

void Bitmap::setPicture(PictureData data) {
    // Setting the same picture again reports no change.
    if (data == picture) return;
    picture = std::move(data);
    contentChanged();
}
