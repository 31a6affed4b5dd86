#pragma once

#include "core/records/PayRatio.h"
#include "core/records/PrepaidCards.h"
#include "core/window/Win_Ctrl.h"
#include "platform/display/Bitmap.h"
#include "toolkit/text/FuncInput.h"

/// The form for topping up with a prepaid card.
class Win_Payszf_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    InputSc& addInput(double x, const char* label);

    void updateTypes();
    void updateFaceValues();
    /// The ratio's face values from `first` on, as many as fit.
    View faceValueRow(const PrepaidRatio& ratio, int first);

    void chooseType(int number, Bitmap& mark);
    void chooseFaceValue(int id, Bitmap& mark);
    void submit();

    int cardType = 1;
    /// 0 for none.
    int faceValueId = 0;
    Ref<Bitmap> typeMark, faceValueMark;
    Ref<InputSc> inputSerial, inputPassword;
    Layer types_MC{*this}, faceValues_MC{*this};
};
