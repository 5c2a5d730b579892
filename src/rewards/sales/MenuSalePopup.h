#pragma once

#include "platform/scene/Component.h"

class Text;

/// Announces the weekend sale, and counts down to its end, or to its start on a weekday.
class MenuSalePopup : public Component {
public:
    static MenuSalePopup& Assemble();

    Handle<SceneObject> Panel;
    Handle<Text> TitleOfPurchase, Tagline, RemainingTime, DiscountFrom, DiscountTo;

    /// Closes the hoverboard popup or the settings instead, if one of them is open.
    void ClosePopup();

private:
    void FrameStep() override;
};
