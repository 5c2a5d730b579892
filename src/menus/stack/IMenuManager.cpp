/*
 * Supplies the default body of every menu operation, each of which throws an error that carries a
 * text for that operation. A manager overrides the operations it supports, and a call to any other
 * stops at once instead of silently doing nothing. The bodies use none of their arguments, so the
 * parameters are left unnamed.
 */
#include "menus/stack/IMenuManager.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

// Marked as not returning, so the compiler knows that control never comes back to the caller. The
// exception keeps its own copy of the formatted text, which may therefore be a temporary.
[[noreturn]] void NotImplemented(std::string_view operation) {
    throw std::logic_error(fmt::format("{} Not Implemented", operation));
}

}  // namespace

// An override must not call this base version as a first step, as one might with IMenu::Show: it
// throws before anything else can run. The same holds for the operations below.
void IMenuManager::PopMenu() {
    NotImplemented("IMenuManager: PopMenu");
}

void IMenuManager::DisplayMainMenu() {
    NotImplemented("IMenuManager: DisplayMainMenu");
}

// The thrown text names DisplayOptionsMenu, so a search for that name in a log leads here.
void IMenuManager::DisplaySettingsMenu() {
    NotImplemented("IMenuManager: DisplayOptionsMenu");
}

void IMenuManager::DisplayMoreCoinsMenu() {
    NotImplemented("IMenuManager: DisplayMoreCoinsMenu");
}

void IMenuManager::DisplayAchievementsMenu() {
    NotImplemented("IMenuManager: DisplayAchievementsMenu");
}

void IMenuManager::DisplayDailyTaskMenu() {
    NotImplemented("IMenuManager: DisplayDailyTaskMenu");
}

void IMenuManager::DisplayLevelEndMenu() {
    NotImplemented("IMenuManager: DisplayLevelEndMenu");
}

void IMenuManager::DisplayMissionsMenu() {
    NotImplemented("IMenuManager: DisplayMissionsMenu");
}

void IMenuManager::DisplayPauseMenu() {
    NotImplemented("IMenuManager: DisplayPauseMenu");
}

void IMenuManager::DisplayPlayMenu() {
    NotImplemented("IMenuManager: DisplayPlayMenu");
}

// The callback is not run before the throw, so a caller cannot count on coinUpdate when the
// operation is not overridden.
void IMenuManager::DisplayShopMenu(int, const std::string&, const std::function<void()>&) {
    NotImplemented("IMenuManager: DisplayShopMenu");
}

void IMenuManager::DisplayGetJarMenu() {
    NotImplemented("IMenuManager: DisplayGetJarMenu");
}

void IMenuManager::DisplayNotEnoughGemsMenu() {
    NotImplemented("IMenuManager: DisplayNotEnoughGems");
}

void IMenuManager::HideNotEnoughGemsMenu() {
    NotImplemented("IMenuManager: HideNotEnoughGems");
}

// The text leaves out the word Display, as does the one for DisplayFreeCoinsGemsMenu.
void IMenuManager::DisplayCharacterSelect() {
    NotImplemented("IMenuManager: CharacterSelect");
}

void IMenuManager::DisplayFreeCoinsGemsMenu() {
    NotImplemented("IMenuManager: FreeCoinsGems");
}

void IMenuManager::DisplayFriendsMenu() {
    NotImplemented("IMenuManager: DisplayFriendsMenu");
}

void IMenuManager::DisplayMissionCompleteMenu(bool) {
    NotImplemented("IMenuManager: DisplayMissionCompleteMenu");
}

void IMenuManager::DisplayMenuHighScore(bool) {
    NotImplemented("IMenuManager: DisplayMenuHighScore");
}

void IMenuManager::DisplayDaredevilPopup(bool) {
    NotImplemented("IMenuManager: DisplayDaredevilPopup");
}

void IMenuManager::DisplaySantaPopup(bool) {
    NotImplemented("IMenuManager: DisplaySantaPopup");
}

void IMenuManager::DisplayMonthlyPopup() {
    NotImplemented("IMenuManger: DisplayMonthlyPopup");
}

void IMenuManager::DisplayMenuMysteryCard() {
    NotImplemented("IMenuManger: DisplayMenuMysteryCard");
}

// Both overloads throw the same text, so the message alone does not tell which of them was called.
void IMenuManager::DisplayMenuMysteryCard(bool) {
    NotImplemented("IMenuManger: DisplayMenuMysteryCard");
}

void IMenuManager::DisplayMenuMysteryCardPopup(bool) {
    NotImplemented("IMenuManger: DisplayMenuMysteryCardPopup");
}

void IMenuManager::DisplayMenuWheelSpin() {
    NotImplemented("IMenuManger: DisplayMenuWheelSpin");
}

void IMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType) {
    NotImplemented("IMenuManger: DisplayMenuCardCharacterUnlock");
}
