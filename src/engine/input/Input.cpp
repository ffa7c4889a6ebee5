/*
 * Queues what the window reports and, at each `dispatch`, turns it into key states and events for
 * scene objects. A hit test finds the frontmost object under the pointer, and the event goes to
 * the nearest object from there upwards that has an active listener of the right kind. A press
 * fixes which objects get the later release and drag, unless the drag is handed on. All of this
 * works on one shared `InputState`, whose marks for this frame last until the next `dispatch`.
 */
#include "engine/input/Input.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Log.h"
#include "engine/app/Screen.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/Visual.h"
#include "engine/ui/OpacityGroup.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace tindral {

namespace {

SceneObject* hitBelow(const QQuickItem& item, QPointF scenePoint) {
    // An item scaled to 0 has no inverse by which the point could be mapped into it.
    if (!item.isVisible() || item.scale() == 0)
        return nullptr;
    const auto containsPoint = [&] { return item.contains(item.mapFromScene(scenePoint)); };
    // Children may reach beyond an item that does not clip, so a miss rules out the whole branch
    // only when it does.
    if (item.clip() && !containsPoint())
        return nullptr;
    SceneObject* object = Visual::of(&item) ? Visual::of(&item)->object() : nullptr;
    // This takes the object and everything beneath it out of the search, so that what lies behind
    // can be hit.
    if (const auto group = object ? object->component<OpacityGroup>() : nullptr; group && !group->blocksPointer)
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal `z` keep their order, and Qt draws the later ones on top. Walking the list
    // backwards thus meets the frontmost first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (SceneObject* hit = hitBelow(**child, scenePoint))
            return hit;
    // The object's own turn comes last, as its children are taken to lie in front of it.
    return object && object->isHitTarget() && containsPoint() ? object : nullptr;
}

template <class Listener>
std::vector<Listener*> listenersOn(const Ref<SceneObject>& object) {
    std::vector<Listener*> listeners;
    if (object)
        for (Component* component : object->components())
            if (auto* listener = dynamic_cast<Listener*>(component); listener && component->isActiveAndEnabled())
                listeners.push_back(listener);
    return listeners;
}

template <class Listener>
Ref<SceneObject> nearestWith(Ref<SceneObject> object) {
    // An object whose listeners are all disabled is passed over like one that has none. The result
    // is null when no ancestor has one either, and `send` to null does nothing.
    while (object && listenersOn<Listener>(object).empty())
        object = object->parent();
    return object;
}

template <class Listener, class Parameter, class Argument>
void send(const Ref<SceneObject>& object, void (Listener::*method)(Parameter), Argument argument) {
    for (Listener* listener : listenersOn<Listener>(object))
        runLogged("pointer", [&] { (listener->*method)(argument); });
}

/// The press that a click made, for the next press to be told from the second half of a double click.
struct Click {
    // Negative while there is no click to compare with.
    double time = -1;
    Vec2 screenPosition;
    Ref<SceneObject> pressed;
};

struct InputState {
    void apply(const RawInput& input);
    bool isSecondHalfOfDoubleClickOnAnother(const Ref<SceneObject>& now) const;
    void moveTo(Vec2 position);
    void press();
    void release();
    void beginDrag();
    void updateHover();
    bool isPastThreshold() const;

    std::vector<RawInput> queue;
    std::set<std::string, std::less<>> heldKeys;
    std::set<std::string, std::less<>> pressedKeys;
    PointerEvent pointer;
    // This one gets the release and the click, `dragged` the drag. They can differ, as with a
    // button inside a list that scrolls.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> hovered;
    Ref<SceneObject> selected;
    Click lastClick;
    bool held = false;
    // A press that lands on nothing, until its release.
    bool ignored = false;
    bool dragging = false;
    bool pressedNow = false;
    bool releasedNow = false;
};

InputState& state() {
    return instanceOf<InputState>();
}

void InputState::apply(const RawInput& input) {
    using enum RawInput::Kind;
    if (input.kind == KeyDown) {
        heldKeys.insert(input.key);
        pressedKeys.insert(input.key);
        return;
    }
    if (input.kind == KeyUp) {
        // `pressedKeys` is left alone, so a key that goes down and up within one frame still
        // counts as pressed.
        heldKeys.erase(input.key);
        return;
    }
    // A release that went to another window never reaches us.
    if (input.kind == Press && held)
        release();
    // The position is brought up to date first, because press and release do their hit tests with
    // it. A plain move needs nothing further.
    moveTo(input.screenPosition);
    if (input.kind == Press)
        press();
    else if (input.kind == Release && held)
        release();
    else if (input.kind == Wheel)
        send(nearestWith<WheelListener>(Input::hitTest(input.screenPosition)), &WheelListener::onWheel, input.notches);
}

bool InputState::isPastThreshold() const {
    const float travel = distance(pointer.worldPosition, Screen::screenToWorld(pointer.pressPosition));
    // The listener with the lowest threshold decides: a travel of 20 canvas units starts the drag
    // when the thresholds are 10 and 30. Without a listener no drag starts.
    return std::ranges::any_of(listenersOn<DragListener>(dragged), [&](const DragListener* listener) {
        return travel * Screen::canvasUnitsPerWorldUnit >= listener->dragThreshold();
    });
}

void InputState::moveTo(Vec2 position) {
    // `std::exchange` stores the new position and gives back the old one, so going from x 10 to x
    // 14 makes a delta of 4.
    pointer.delta = position - std::exchange(pointer.screenPosition, position);
    pointer.worldPosition = Screen::screenToWorld(position);
    if (!held || pointer.delta == Vec2{})
        return;
    // The move that passes the threshold sends both `onBeginDrag` and `onDrag`.
    if (!dragging && isPastThreshold())
        beginDrag();
    if (dragging)
        send(dragged, &DragListener::onDrag, pointer);
}

void InputState::beginDrag() {
    dragging = true;
    // A press on another object ends here: it gets its `onPointerUp` now, and emptying `pressed`
    // keeps `release` from sending a second one.
    if (pressed != dragged)
        send(std::exchange(pressed, {}), &PressListener::onPointerUp, pointer);
    send(dragged, &DragListener::onBeginDrag, pointer);
}

// A quick second click at the spot of one that closed a dialog, or otherwise put another control there, is the player's
// double click on the first: taken as a tap on the control that the first uncovered, it would, say, spend gold on a
// level-up beneath the dialog that it closed.
bool InputState::isSecondHalfOfDoubleClickOnAnother(const Ref<SceneObject>& now) const {
    const double since = Clock::time() - lastClick.time;
    return lastClick.time >= 0 && since >= 0 && since <= Input::doubleClickSeconds() &&
           distance(pointer.screenPosition, lastClick.screenPosition) <= Input::doubleClickDistance() &&
           now != lastClick.pressed;
}

void InputState::press() {
    pointer.pressPosition = pointer.screenPosition;
    pointer.target = Input::hitTest(pointer.screenPosition);
    const Ref<SceneObject> target = nearestWith<PressListener>(pointer.target);
    held = true;
    ignored = isSecondHalfOfDoubleClickOnAnother(target);
    // The click is forgotten after one comparison, so a third quick press is not ignored on its
    // account.
    lastClick = {};
    if (ignored)
        return;
    pressedNow = true;
    // A press on nothing clears the selection, while an ignored press has returned above and
    // leaves it.
    selected = pressed = target;
    dragged = nearestWith<DragListener>(pointer.target);
    send(pressed, &PressListener::onPointerDown, pointer);
}

void InputState::release() {
    // Cleared before any listener runs, so `handDragTo` called from one of them starts no new
    // drag.
    held = false;
    if (std::exchange(ignored, false))
        return;
    releasedNow = true;
    send(pressed, &PressListener::onPointerUp, pointer);
    if (std::exchange(dragging, false)) {
        send(dragged, &DragListener::onEndDrag, pointer);
    } else if (pressed == nearestWith<PressListener>(Input::hitTest(pointer.screenPosition))) {
        // A click on nothing is booked as well, with `pressed` null, so a control that appears at
        // that spot does not take the quick second press.
        lastClick = {Clock::time(), pointer.screenPosition, pressed};
        send(pressed, &PressListener::onClick, pointer);
    }
    pressed = dragged = nullptr;
}

void InputState::updateHover() {
    const auto now = nearestWith<PressListener>(Input::hitTest(pointer.screenPosition));
    if (now == hovered)
        return;
    // `hovered` is replaced before the listeners run, and the object being left hears of it before
    // the one being entered.
    send(std::exchange(hovered, now), &PressListener::onHover, false);
    send(now, &PressListener::onHover, true);
}

} // namespace

bool Input::wasKeyPressed(std::string_view key) {
    return state().pressedKeys.contains(key);
}

bool Input::wasPointerPressed() {
    return state().pressedNow;
}

bool Input::wasPointerReleased() {
    return state().releasedNow;
}

bool Input::isKeyHeld(std::string_view key) {
    return state().heldKeys.contains(key);
}

bool Input::isPointerHeld() {
    return state().held;
}

Vec2 Input::pointerPosition() {
    return state().pointer.screenPosition;
}

double Input::doubleClickSeconds() {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return (hints != nullptr ? hints->mouseDoubleClickInterval() : 400) / 1000.0;
}

float Input::doubleClickDistance() {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return static_cast<float>(hints != nullptr ? hints->mouseDoubleClickDistance() : 5);
}

Ref<SceneObject> Input::hitTest(Vec2 screenPosition) {
    // Screen points count y from the bottom and Qt from the top: on a screen 1080 high, y 100
    // becomes 980.
    return hitBelow(QtHost::get().canvas(), {screenPosition.x, Screen::size().y - screenPosition.y});
}

Ref<SceneObject> Input::selected() {
    return state().selected;
}

void Input::select(const Ref<SceneObject>& object) {
    state().selected = object;
}

void Input::handDragTo(const Ref<SceneObject>& object) {
    InputState& input = state();
    // The new object's drag begins at once, whatever its threshold. Handing the drag to the object
    // that already has it changes nothing.
    if (input.held && std::exchange(input.dragged, object) != object)
        input.beginDrag();
}

void Input::report(RawInput input) {
    state().queue.push_back(std::move(input));
}

void Input::dispatch() {
    InputState& input = state();
    // Clearing at the start rather than the end lets the rest of the frame ask what happened in
    // it.
    input.pressedKeys.clear();
    input.pressedNow = input.releasedNow = false;
    const Vec2 before = input.pointer.screenPosition;
    // The queue is emptied before the loop, so input reported by a listener waits for the next
    // `dispatch`.
    for (const RawInput& raw : std::exchange(input.queue, {}))
        runLogged("input", [&] { input.apply(raw); });
    // Hover is looked up once for the whole batch, and stays as it is while the pointer is held.
    if (!input.held && input.pointer.screenPosition != before)
        runLogged("input", [&] { input.updateHover(); });
}

} // namespace tindral
