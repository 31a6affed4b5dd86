#pragma once

#include "toolkit/Layer.h"

class Main;
class Screen;

/// The window or scene that opened another.
using Caller = Ref<Screen>;

/// How a screen stands to the new-player guide's veil, which lies above every window.
enum class GuideVeil {
    Covers,
    /// The veil steps aside while the screen is open.
    StepsAside,
    /// The same; and since the screen closes the pop-ups that a step points into, the guide's chain starts
    /// again from its stage once it has closed.
    Restarts,
};

/// Any window, scene or home layer. The constructor only takes its arguments; drawing starts in `open`.
class Screen : public MC {
public:
    explicit Screen(Main& rt, Caller caller = {}) : rt(rt), ct(std::move(caller)) {}

    /// Runs once, when the screen has been attached: draws what does not wait for the server.
    virtual void open() {}
    /// Redraws the changing parts from the root's data.
    virtual void update() {}
    /// Asked once the screen has opened.
    virtual GuideVeil guideVeil() const { return GuideVeil::Covers; }
    /// Redraws only the player's money, on the screens that show it beside what a purchase leaves as it was.
    virtual void updateMoney() {}
    /// Closes this screen.
    virtual void rm();
    /// Closes it and shows the caller again.
    void returnToCaller();

protected:
    void hideCaller() const;

    Main& rt;
    const Caller ct;
};
