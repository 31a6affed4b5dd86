#pragma once

#include "platform/display/Bitmap.h"

/// A ready-made button of the art library, with its own up, over and down pictures. Like an `MC`, it is spent
/// once it has been removed.
class BTN : public Bitmap {
public:
    BTN(std::string symbol, ButtonFaces faces)
        : Bitmap(faces.up), symbol(std::move(symbol)), faces(std::move(faces)) {}

    std::string name() const override { return symbol; }
    bool addEventListener(EventType type, Listener listener) override;
    void showPointer(PointerState state) override;

protected:
    void onRemoval() override;

private:
    std::string symbol;
    ButtonFaces faces;
    bool spent = false;
};
