#pragma once

#include "platform/display/DisplayObject.h"

/// Shows shared picture data; without any it is empty. It takes the pointer on its whole rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(PictureData picture = nullptr) : picture(std::move(picture)) {}

    std::string name() const override { return picture ? picture->name : std::string(); }
    Rect contentBounds() const override;
    void draw(DrawList& list, const DrawState& state) const override;

protected:
    void setPicture(PictureData data);

private:
    PictureData picture;
};
