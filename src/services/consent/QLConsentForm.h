#pragma once

#include "menus/stack/IMenu.h"
#include "profile/Saved.h"

/// Decides whether adverts may be personalised, asking the player where the law wants that, and then starts them.
class QLConsentForm : public IMenu {
public:
    static constexpr int AgeOfConsent = 13;

    static inline SavedFlag hasPickedConsent{"hasPickedConsent", false};
    static inline SavedFlag hasPickedConsentManually{"hasPickedConsentManually", false};
    static inline SavedFlag personalisedAdsAllowed{"personalisedAdsAllowed", false};
    static inline SavedFlag isGermany{"isGermany", false};

    static inline bool downloadedEEALocation = false;
    /// False until the location is known.
    static inline bool isInEEAOrUnknown = false;

    static void Assemble();
    static void SetPersonalisedAdsStatus(bool areAllowed);

    /// Shows the form, or starts the adverts at once when there is nothing to ask.
    void ShowConsentForm();
    void YesOnClick() { Answer(true); }
    void NoOnClick() { Answer(false); }

    void Show() override;
    void Hide() override;

private:
    void Bind(const Layout& layout) override;
    void CreationStep() override;
    void FrameStep() override;

    Routine PeriodicallyTryGettingEEALocation();
    Routine CheckIsInEEAOrUnknown();
    void Answer(bool allowed);

    static inline bool showing = false;
};
