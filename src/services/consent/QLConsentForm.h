#pragma once

#include "menus/stack/IMenu.h"

// TODO(services): only what others call so far.
class QLConsentForm : public IMenu {
public:
    static inline bool downloadedEEALocation = false;
    static inline bool isInEEAOrUnknown = false;
    static bool hasPickedConsent() { return false; }
    void ShowConsentForm() {}
};
