/*
 * Follows fingers from touch to release and passes their events to the control they began on.
 * Route begins, moves and ends a press per finger id, then cancels those whose finger or control
 * has gone, and last handles the wheel. Hold and LetGo are the only places that set a control's
 * pressed state, so they have to come in pairs. A scroll view can take over a press halfway, which
 * cancels it for the first control.
 */
#include "platform/ui/controls/PointerRouter.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextField.h"

namespace {

/// The nearest live control of this kind that `suits`, from the object up to its layer.
template <class Control, class Condition>
Control* Around(const SceneObject* object, Condition suits) {
    // The layer's own object is still looked at before the search ends.
    for (; object; object = object->Get<CanvasLayer>() ? nullptr : object->Parent()) {
        if (Control* control = object->Get<Control>(); control && control->IsLive() && suits(*control)) return control;
    }
    return nullptr;
}

template <class Control>
Control* Around(const SceneObject* object) {
    return Around<Control>(object, [](const Control&) { return true; });
}

ScrollView* ScrollViewFor(const SceneObject& object, Vec2 travel) {
    // A travel of (30, -10) looks for a view that scrolls sideways and passes over vertical ones;
    // a tie counts as vertical.
    const bool sideways = std::abs(travel.x) > std::abs(travel.y);
    return Around<ScrollView>(&object, [=](const ScrollView& view) {
        return view.interactable && (sideways ? view.horizontal : view.vertical);
    });
}

}  // namespace

void PointerRouter::Route() {
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        if (touch.isKeyStroke) continue;
        if (touch.phase == TouchPhase::Began) Begin(touch);
        if (const auto press = m_Presses.find(touch.fingerId); press != m_Presses.end())
            Move(press->second, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            End(touch.fingerId, touch.phase == TouchPhase::Ended);
    }

    // Collected first, because End takes entries out of the map that is being iterated.
    std::vector<int> lost;
    for (const auto& [fingerId, press] : m_Presses) {
        const bool isDown = std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end();
        if (!isDown || !press.area || !press.area->IsLive()) lost.push_back(fingerId);
    }
    for (int fingerId : lost) End(fingerId, false);

    if (Input::WheelDelta() == 0) return;
    if (ScrollView* view = Around<ScrollView>(Canvas::HitTest(Input::MousePosition())))
        view->TurnWheel(Input::WheelDelta());
}

void PointerRouter::Begin(const Touch& touch) {
    // A press left over under this id gets its release before the new one starts.
    End(touch.fingerId, false);
    PointerArea* area = Around<PointerArea>(Canvas::HitTest(touch.position));
    // Comes before the return below, so that a touch on nothing ends the edit too.
    if (TextField* field = TextField::Focused(); field && field != area) field->EndEdit();
    if (!area) return;
    // A touch on a button inside also halts a gliding list.
    if (ScrollView* view = Around<ScrollView>(&area->Object())) view->StopMovement();
    Press& press = m_Presses[touch.fingerId] = {area, {touch.position, {}, touch.position}};
    Hold(press, *area);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    if (position == event.position || !press.area || !press.area->IsLive()) return;
    event.delta = position - event.position;
    event.position = position;
    // A control that is not interactable holds nothing and so cannot refuse to give up the press.
    if (event.IsDrag() && (!press.isHeld || press.area->YieldsDrags())) {
        ScrollView* view = ScrollViewFor(press.area->Object(), position - event.pressPosition);
        if (view && view != press.area) {
            // Let go as not inside, so a button gets its onUp but no click. The event keeps its
            // first press position, so the view sees a drag at once.
            LetGo(press, false);
            Hold(press, *view);
        }
    }
    if (!press.isHeld) return;
    press.area->Dragged(event);
    press.area->onDrag.Raise(event);
}

void PointerRouter::End(int fingerId, bool lifted) {
    // Taken out of the map before the handlers run, so that ending this finger again from one of
    // them does nothing.
    auto ended = m_Presses.extract(fingerId);
    if (!ended) return;
    Press& press = ended.mapped();
    // The lift counts as inside only if the nearest area under the finger is still the one
    // pressed.
    LetGo(press, lifted && Around<PointerArea>(Canvas::HitTest(press.event.position)) == press.area);
}

void PointerRouter::Hold(Press& press, PointerArea& area) {
    press.area = &area;
    // A second finger on a pressed control is tracked but not held, so the control sees one press
    // at a time.
    press.isHeld = area.interactable && !area.m_Pressed;
    if (!press.isHeld) return;
    area.m_Pressed = true;
    area.Pressed(press.event);
    area.onDown.Raise(press.event);
}

void PointerRouter::LetGo(Press& press, bool inside) {
    // Clearing the flag here limits each held press to one release.
    if (!std::exchange(press.isHeld, false) || !press.area) return;
    press.area->m_Pressed = false;
    // A click follows from Released, so handlers of onUp run before those of the click.
    press.area->onUp.Raise(press.event);
    press.area->Released(inside);
}
