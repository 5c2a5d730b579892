#pragma once

#include "platform/scene/Component.h"

class Text;

/// Announces a sale. Whoever shows its panel fills in the texts.
class MenuSalePopup : public Component {
public:
    static MenuSalePopup& Assemble();

    Handle<SceneObject> Panel;
    Handle<Text> TitleOfPurchase, Tagline, RemainingTime, DiscountFrom, DiscountTo;

    /// Closes the hoverboard popup or the settings instead, if one of them is open.
    void ClosePopup();
};
