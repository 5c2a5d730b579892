#pragma once

#include "menus/stack/IMenu.h"

class Text;

/// The overlay behind the main menu's chest: a day's worth of videos that pay XP.
class XPFreePopup : public IMenu {
public:
    static inline Handle<XPFreePopup> instance;

    static void Assemble();

    void Show() override;
    void Hide() override;

    void AdButtonPressed();
    /// Refills the claims when their day is over, and shows either the offer or the countdown.
    void CheckFreeXP();
    void UpdateValues();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override;
    Routine Timer();

    Handle<SceneObject> m_Offer, m_Countdown;
    Handle<Text> descText, adsRemainingText, timeValueText;
};
