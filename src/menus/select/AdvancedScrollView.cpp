/*
 * Eases the content toward the selected card in each frame and rests while a drag goes on; ending
 * the drag selects the nearest card.
 */
#include "menus/select/AdvancedScrollView.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"

namespace {

constexpr int Pads = 2;
/// The share of the remaining way that is covered in a frame.
constexpr float SettleRate = 0.26f;

}  // namespace

void AdvancedScrollView::CreationStep() {
    ScrollView& view = *Object().Get<ScrollView>();
    Content = view.content;
    view.onBeginDrag.Connect(this, &AdvancedScrollView::Dragging);
    view.onEndDrag.Connect(this, &AdvancedScrollView::EndDragging);
}

void AdvancedScrollView::FrameStep() {
    // Needs at least one card, as the clamp's upper bound would otherwise be below 0.
    const int cards = static_cast<int>(Content->Object().Children().size()) - Pads;
    IndexSelected = std::clamp(IndexSelected, 0, cards - 1);
    if (!dragging) MoveTowardsSelected(SettleRate);
}

void AdvancedScrollView::EndDragging() {
    // Content moves left as the index grows: at x -280, 2.07 rounds to card 2.
    IndexSelected = RoundToInt(Content->AnchoredPosition().x / -Spacing);
    dragging = false;
}

void AdvancedScrollView::MoveTowardsSelected(float share) {
    const Vec2 position = Content->AnchoredPosition();
    // A share of 1 lands on the card; 0.26 from 0 toward -135 gives -35.1.
    Content->SetAnchoredPosition({Lerp(position.x, -Spacing * static_cast<float>(IndexSelected), share), position.y});
}
