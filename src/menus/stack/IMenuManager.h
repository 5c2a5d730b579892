/*
 * Lets game code ask for screens without knowing which manager serves them. No operation is pure
 * virtual, so a manager that lacks an override still compiles, and the gap appears only when the
 * operation is called.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "profile/Tokens.h"

/// The screens that game code may ask a menu manager for. An operation that a manager does not override throws
/// std::logic_error.
class IMenuManager : public Component {
public:
    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    // Default arguments follow the static type: a call through IMenuManager uses these two even if
    // an override declares others.
    virtual void DisplayShopMenu(int coinOrGem, const std::string& screenFrom = {},
                                 const std::function<void()>& coinUpdate = {});
    virtual void DisplayGetJarMenu();
    virtual void DisplayNotEnoughGemsMenu();
    virtual void HideNotEnoughGemsMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayMissionCompleteMenu(bool gotMysteryBox);
    virtual void DisplayMenuHighScore(bool gotMysteryBox);
    virtual void DisplayDaredevilPopup(bool hide);
    virtual void DisplaySantaPopup(bool hide);
    virtual void DisplayMonthlyPopup();
    // A manager that overrides only one of these two overloads hides the other from calls made
    // through its own type, unless it adds a using declaration.
    virtual void DisplayMenuMysteryCard();
    virtual void DisplayMenuMysteryCard(bool gotSanta);
    virtual void DisplayMenuMysteryCardPopup(bool hide);
    virtual void DisplayMenuWheelSpin();
    virtual void DisplayMenuCardCharacterUnlock(Tokens::TokenType UnlockedCharacterType);
};
