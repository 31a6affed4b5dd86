/*
 * Routes pointer, key and text input to objects in the tree, and turns the tree into frames. A
 * press is remembered from pointer down to release, where it decides which object gets the click;
 * a drag runs alongside it and is fed by pointer moves. Focus is checked again before keys, text
 * and frames, since its field may have been hidden or removed meanwhile. Tree changes only raise a
 * flag, and `refresh` then redraws and gathers the differences until they are taken.
 */
#include "platform/display/Stage.h"

#include <utility>

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/display/Occlusion.h"

namespace {

// An object encloses itself; a null `object` is enclosed by nothing.
bool encloses(const DisplayObject& ancestor, const DisplayObject* object) {
    while (object && object != &ancestor) {
        object = object->parent();
    }
    return object != nullptr;
}

double xWithin(const DisplayObject& object, Point point) {
    return object.stageTransform().unapply(point).x;
}

}  // namespace

void Stage::pointerDown(Point point) {
    if (dragging) return;
    pointer = point;
    DisplayObject* target = hitTest(point);
    auto* field = dynamic_cast<InputField*>(target);
    // Null when the press lands on anything but an input field, which takes the focus away.
    setFocus(field);
    if (field) field->pointAt(xWithin(*field, point), false);
    if (!target) return;
    // Set before `hover`, which reads it to choose the Down state, and before the dispatch, whose
    // listeners may cancel the click.
    press = Press{*target, target->name(), target->stageBounds()};
    hover(target);
    target->dispatch(EventType::PointerDown);
}

void Stage::pointerMove(Point point) {
    pointer = point;
    if (dragging) followPointer();
    if (press && focused && press->target.get() == focus()) focused->pointAt(xWithin(*focused, point), true);
    hover(hitTest(point));
}

void Stage::pointerUp(Point point) {
    // Brings the drag and the selection to the release point before either ends.
    pointerMove(point);
    // `dragging` is emptied before the callback runs, so `released` may start another drag.
    if (const auto drag = std::exchange(dragging, std::nullopt); drag && drag->object) drag->released();
    // Found while `press` still exists; `cancelClick` then clears it before any Click listener
    // runs.
    DisplayObject* target = clickTarget(hitTest(point));
    cancelClick();
    if (target) target->dispatch(EventType::Click);
}

DisplayObject* Stage::clickTarget(DisplayObject* releasedOn) const {
    if (!press || !releasedOn) return nullptr;
    if (!press->target) {
        // A timer may redraw a control between the press and the release.
        return releasedOn->name() == press->name && releasedOn->stageBounds() == press->area ? releasedOn
                                                                                             : nullptr;
    }
    // The click goes to the nearest object enclosing both ends: pressed on a button's label and
    // released on its icon, it is the button's.
    DisplayObject* common = releasedOn;
    while (common && !encloses(*common, press->target.get())) {
        common = common->parent();
    }
    return common;
}

void Stage::cancelClick() {
    press.reset();
    // Shows the hovered object again without the press, turning Down into Over.
    hover(hovered.get());
}

void Stage::hover(DisplayObject* target) {
    if (hovered && hovered.get() != target) hovered->showPointer(PointerState::Away);
    hovered = target ? Ref(*target) : Ref<DisplayObject>();
    if (target)
        target->showPointer(press && press->target.get() == target ? PointerState::Down : PointerState::Over);
}

void Stage::startDrag(Drag drag) {
    if (!drag.object || !drag.object->parent()) return;
    // The grip is kept in the parent's coordinates: pointer at 130 and object at 100 give 30, so a
    // move to 150 puts the object at 120, not under the pointer's tip.
    grip = drag.object->parent()->stageTransform().unapply(pointer) - drag.object->position();
    dragging = std::move(drag);
}

void Stage::followPointer() {
    const auto& [object, range, moved, released] = *dragging;
    if (!object) return;
    const Point wanted = object->parent()->stageTransform().unapply(pointer) - grip;
    object->setPosition(
        {std::clamp(wanted.x, range.x, range.right()), std::clamp(wanted.y, range.y, range.bottom())});
    moved();
}

void Stage::keyDown(Key key, bool shift) {
    dropHiddenFocus();
    // While it composes, the keys belong to the input method.
    if (focused && focused->isComposing()) return;
    if (key == Key::Back) {
        setFocus(nullptr);
        Runtime::current().application.onBackKey();
    } else if (focused) {
        focused->press(key, shift);
    }
}

void Stage::textInput(std::string_view text) {
    dropHiddenFocus();
    if (focused) focused->insert(text);
}

void Stage::textComposition(std::string_view text) {
    if (focused) focused->compose(text);
}

void Stage::setFocus(InputField* field) {
    // Null passes even when `focus()` is already null: a field that vanished while focused still
    // needs text input turned off, which `textInputIsOn` remembers.
    if (field && field == focus()) return;
    if (focused) focused->setFocused(false);
    if (std::exchange(textInputIsOn, field != nullptr))
        Runtime::current().application.setTextInput(std::nullopt);
    focused = field ? Ref(*field) : Ref<InputField>();
    if (!field) return;
    field->setFocused(true);
    field->dispatch(EventType::FocusIn);
}

void Stage::dropHiddenFocus() {
    const DisplayObject* object = focus();
    while (object && object != this && object->isVisible()) {
        object = object->parent();
    }
    // The walk reaches the stage only if the field and its ancestors below the stage are visible
    // and still attached.
    if (object != this) setFocus(nullptr);
}

DrawList Stage::frame(const Rect& view) const {
    DrawList list;
    list.reserve(shown.size());
    draw(list, {.clip = view});
    dropCovered(list);
    return list;
}

bool Stage::refresh(const Rect& view) {
    if (!changed && view == shownView) return false;
    // Comes before the flag is cleared and the frame drawn, so what losing the focus changes is
    // part of this frame.
    dropHiddenFocus();
    changed = false;
    DrawList next = frame(view);
    if (view != shownView) {
        changes.shapes.add(view);
    } else if (next == shown) {
        // The tree was touched but looks the same, so there is nothing to present.
        return false;
    } else {
        addChanges(shown, next, changes);
    }
    shownView = view;
    shown = std::move(next);
    return true;
}

void Stage::contentChanged() {
    changed = true;
    Container::contentChanged();
}
