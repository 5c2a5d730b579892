/*
 * Scrolls a control's children up and down from touch input, and lets them coast to a stop
 * afterwards. The touch handlers run between updates and leave behind a velocity and a touching
 * flag. OnUpdate limits the position and coasts when no touch is held, then OnDraw passes the
 * position to the scroll view and keeps the one it returns.
 */
#include "menus/gui/GUIScrollViewControl.h"

#include "foundation/gui/ImmediateGui.h"
#include "platform/core/Time.h"
#include "player/input/InputManager.h"
#include "player/state/GameData.h"

GUIScrollViewControl::GUIScrollViewControl(Rect drawRect, Rect viewRect, QLScaleType scaleType)
    : GUIControl(drawRect, scaleType), ViewRect(ScaleRectByScaleType(viewRect, scaleType)) {
    InputManager& input = *InputManager::Instance;
    input.TouchMoved.Connect(this, &GUIScrollViewControl::OnTouchMoved);
    input.TouchEnded.Connect(this, &GUIScrollViewControl::OnTouchEnded);
    input.TouchBegin.Connect(this, &GUIScrollViewControl::OnTouchBegin);
}

void GUIScrollViewControl::OnUpdate(Rect parent, Vec2 anchor) {
    if (!Active()) return;
    m_DrawRectangle = PlacedIn(parent, anchor);
    UpdateTouchInput();
    GUIControl::OnUpdate(parent, anchor);
}

void GUIScrollViewControl::OnDraw(Rect /*parent*/) {
    ScrollPosition = ImmediateGui::BeginScrollView(this, m_DrawRectangle, ScrollPosition, ViewRect);
    GUIControl::OnDraw(m_DrawRectangle);
    ImmediateGui::EndScrollView();
}

void GUIScrollViewControl::UpdateTouchInput() {
    // A NaN would pass through max and min unchanged, so it is caught first. The upper limit is
    // applied last: with 300 of content in a view of 400 the position settles at -100, where
    // IsScrollAtTop and IsScrollAtBottom both hold. std::clamp is undefined for such reversed
    // limits.
    ScrollPosition = {0,
                      std::isnan(ScrollPosition.y) ? 0 : std::min(std::max(ScrollPosition.y, 0.0f), LowestPosition())};
    if (std::abs(m_CurrentScrollVelocity) <= DeadZone) m_CurrentScrollVelocity = 0;
    if (m_IsTouching) return;

    // At 60 frames a second this takes off about 0.67 a frame, so a full flick of 50 coasts for a
    // little over a second.
    m_CurrentScrollVelocity = MoveTowards(m_CurrentScrollVelocity, 0, ScrollGravity * Time::Delta());
    if (std::abs(m_CurrentScrollVelocity) < DeadZone) m_CurrentScrollVelocity = 0;
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchBegin(InputManager*, const Touch&) {
    m_CurrentScrollVelocity = 0;
    m_IsTouching = true;
}

void GUIScrollViewControl::OnTouchMoved(InputManager*, const Touch& touch) {
    if (GameData::GameState != GameState::MenuStatistics) return;
    m_IsTouching = true;
    // A touch's movement is that of one frame of real time, so the ratio of the two times is the time scale.
    m_CurrentScrollVelocity =
        std::clamp(Time::Scale * touch.deltaPosition.y * TouchMultiplier, -MaxScrollAmount, MaxScrollAmount);
    // The drag moves the content here because UpdateTouchInput returns early during a touch. The
    // velocity is kept for coasting: a movement of 20 at normal time scale gives 30, and one of 40
    // gives 60, which is cut to 50.
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchEnded(InputManager*, const Touch&) {
    if (GameData::GameState == GameState::MenuStatistics) m_IsTouching = false;
}
