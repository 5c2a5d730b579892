/*
 * Connects the mission screen's buttons to the menu stack and brings the mission texts up to date
 * before the screen appears. Assemble loads the screen and hands it to NMenuManager, which must
 * exist by then.
 */
#include "missions/random/MissionMenu.h"

#include "menus/select/MenuCharacterSelect.h"
#include "menus/stack/NMenuManager.h"
#include "missions/random/MissionManager.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"

void MissionMenu::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->missionMenu = Load<MissionMenu>("MissionMenu");
}

void MissionMenu::Bind(const Layout& layout) {
    layout.Bind(missionList, "missionList");
    layout.OnClick("homeButton", this, &MissionMenu::BackButtonOnClick);
    layout.OnClick("characterButton", this, &MissionMenu::CharacterPressed);
    layout.OnClick("hoverboardButton", this, &MissionMenu::HoverboardPressed);
}

void MissionMenu::Show() {
    for (MissionObject* mission : MissionManager::instance->ingameMissionObjects) mission->UpdateText();
    IMenu::Show();
}

void MissionMenu::BackButtonOnClick() {
    GameAudioController::PlayMenuBack();
    Hide();
    NMenuManager::Manager->ClearToMainMenu();
}

void MissionMenu::CharacterPressed() {
    NMenuManager::Manager->DisplayCharacterSelect();
}

void MissionMenu::HoverboardPressed() {
    // The character screen is opened first because the boards are a part of it, and BikesOnClick
    // then switches the open screen over to them.
    NMenuManager::Manager->DisplayCharacterSelect();
    NMenuManager::Manager->m_MenuCharacterSelect->BikesOnClick();
}
