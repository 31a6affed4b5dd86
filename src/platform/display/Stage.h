#pragma once

#include "platform/display/Container.h"
#include "platform/display/FrameDiff.h"
#include "platform/display/InputField.h"

/// The top of the display tree: turns input into events, and the tree into frames. Points are in the layout's
/// coordinates.
class Stage : public Container {
public:
    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);

    void keyDown(Key key, bool shift = false);
    void textInput(std::string_view text);
    /// The input method's unfinished text; empty when it has finished or given up.
    void textComposition(std::string_view text);

    InputField* focus() const { return focused.get(); }
    void setFocus(InputField* field);

    struct Drag {
        Ref<DisplayObject> object;
        /// Where the object's position may go; a side of length 0 pins that axis.
        Rect range;
        std::function<void()> moved, released;
    };
    /// Has an object follow the pointer until its release. Call it from a `PointerDown` listener.
    void startDrag(Drag drag);
    /// Makes the coming release a click on nothing.
    void cancelClick();

    /// What shows inside `view`, without whatever lies under opaque pictures.
    DrawList frame(const Rect& view) const;
    /// True when `lastFrame` now differs from what it was. It costs nothing while the tree is unchanged.
    bool refresh(const Rect& view);
    const DrawList& lastFrame() const { return shown; }
    /// Where the frames since the last call have changed, in the layout's coordinates; a new view changes
    /// all.
    FrameChanges takeChanges() { return std::exchange(changes, {}); }

protected:
    void contentChanged() override;

private:
    /// What the pointer went down on. The name and place tell it again if it is redrawn before the release.
    struct Press {
        Ref<DisplayObject> target;
        std::string name;
        Rect area;
    };

    DisplayObject* clickTarget(DisplayObject* releasedOn) const;
    void hover(DisplayObject* target);
    void followPointer();
    void dropHiddenFocus();

    Point pointer;
    std::optional<Press> press;
    Ref<DisplayObject> hovered;
    Ref<InputField> focused;
    bool textInputIsOn = false;
    std::optional<Drag> dragging;
    Point grip;

    DrawList shown;
    Rect shownView;
    FrameChanges changes;
    bool changed = true;
};
