/*
 * Turns a press on a list into a drag along one axis, and on release glides the list to a resting
 * position. The list's listener owns the drag state, which passes from press through follow to
 * release and back to press.
 */
#include "toolkit/DragList.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "toolkit/FuncTween.h"

namespace {

constexpr double kScrollThreshold = 30;
constexpr int kGlideFrames = 6;

/// Lives in the list's own listener, and so exactly as long as the list takes input.
class DragList {
public:
    DragList(MC& list, Func::Scroll scroll, std::function<void()> onMove)
        : list(list), scroll(scroll), onMove(std::move(onMove)) {}

    void press() {
        // A running glide would go on moving the list under the pointer. It is stopped before
        // dragStart is read, so that the distance counts from where the list was caught.
        if (glide) glide->stop();
        dragStart = position();
        const double length = scroll.max - scroll.min;
        const Rect range =
            isHorizontal() ? Rect{scroll.min, list.y(), length, 0} : Rect{list.x(), scroll.min, 0, length};
        Runtime::current().stage().startDrag({list, range, [this] { follow(); }, [this] { release(); }});
    }

private:
    bool isHorizontal() const { return scroll.axis == Func::Axis::Horizontal; }
    double position() const { return isHorizontal() ? list.x() : list.y(); }

    void follow() {
        if (onMove) onMove();
        if (std::abs(position() - dragStart) <= kScrollThreshold) return;
        // Stays in force until release, even if the list is dragged back to where it started.
        list.setChildrenTakePointer(false);
        Runtime::current().stage().cancelClick();
    }

    void release() {
        list.setChildrenTakePointer(true);
        glide = (isHorizontal() ? FuncTween::twx : FuncTween::twy)(list, position(), restPosition(),
                                                                   kGlideFrames);
    }

    /// On the next row in the direction of a scroll, else on the nearest, halves going up.
    double restPosition() const {
        // With a step of 50, a list at -120 lies between below = -150 and above = -100. Moved by
        // more than 30 it goes on in its direction; after a shorter drag it takes the nearer row,
        // -100.
        const double now = position(), moved = now - dragStart, rows = now / scroll.step;
        const double below = std::clamp(std::floor(rows) * scroll.step, scroll.min, scroll.max);
        const double above = std::clamp(std::ceil(rows) * scroll.step, scroll.min, scroll.max);
        if (moved > kScrollThreshold) return above;
        if (moved < -kScrollThreshold) return below;
        // With a min of -110 and a step of 50, a list left at -110 stays there, since below is
        // clamped to -110. Plain rounding would take it to -100.
        if (scroll.restsAtItsEnds) return now - below < above - now ? below : above;
        return std::clamp(std::floor(rows + 0.5) * scroll.step, scroll.min, scroll.max);
    }

    MC& list;
    Func::Scroll scroll;
    std::function<void()> onMove;
    double dragStart = 0;
    std::shared_ptr<Tween> glide;
};

}  // namespace

Func::Scroll Func::scrollRows(int rows, int visibleRows, double step, Axis axis) {
    // Ten rows of 50 in a board of four give a min of -300; three rows give 50, which drag lowers
    // to max.
    return {.step = step, .min = (visibleRows - rows) * step, .axis = axis};
}

void Func::drag(MC& list, Scroll scroll, std::function<void()> moved) {
    // A list that fits gets a range of zero length, so it can be pressed but does not move.
    scroll.min = std::min(scroll.min, scroll.max);
    list.addEventListener(EventType::PointerDown,
                          [state = std::make_shared<DragList>(list, scroll, std::move(moved))](const Event&) {
                              state->press();
                          });
}
