#pragma once

#include "platform/scene/Component.h"

class UiRect;

/// A carousel of cards that settles with one of them in the middle. It sits beside an unbounded ScrollView, whose
/// content holds the cards and a pad at either end.
class AdvancedScrollView : public Component {
public:
    static constexpr float Spacing = 135;

    int IndexSelected = 0;

    void UpBttnPressed() { ++IndexSelected; }
    void DownBttnPressed() { --IndexSelected; }
    void SelectCharacter(int index) { IndexSelected = index; }
    void Dragging() { dragging = true; }
    void EndDragging();
    /// Puts the selected card in the middle at once.
    void JumpToSelected() { MoveTowardsSelected(1); }

private:
    void CreationStep() override;
    void FrameStep() override;
    void OnDisabled() override { dragging = false; }

    void MoveTowardsSelected(float share);

    Handle<UiRect> Content;
    bool dragging = false;
};
