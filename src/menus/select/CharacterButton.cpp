/*
 * Builds a portrait card for a character and reports taps on it by id. The card works out nothing
 * about ownership or selection itself: ShowState is handed those facts, and a tap goes to the
 * character screen through BrowseTo.
 */
#include "menus/select/CharacterButton.h"

#include "menus/select/MenuCharacterSelect.h"
#include "menus/stack/NMenuManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/CharacterData.h"

CharacterButton& CharacterButton::Assemble(const CharacterData& character, SceneObject& strip) {
    const Scenes::Assembly assembly;
    const int id = character.CharacterId;
    const Layout card = Layout::Piece("PortraitCard", strip, Json::Object({{"name", fmt::format("Character{}", id)}}));
    card.Get<Image>("Portrait").sprite = fmt::format("portrait:{}", character.ResourcePath);

    auto& button = card.Root().Add<CharacterButton>();
    button.characterID = id;
    card.Bind(button.tick, "Tick");
    card.Bind(button.selectedTick, "Star");
    card.Bind(button.m_Lock, "Lock");
    card.Bind(button.m_Highlight, "Highlight");
    card.OnClick("", &button, &CharacterButton::ButtonPressed);
    return button;
}

void CharacterButton::ButtonPressed() {
    // The screen is looked up at the tap, so it need not be registered yet while the cards are
    // built.
    NMenuManager::Manager->m_MenuCharacterSelect->BrowseTo(characterID);
}

void CharacterButton::ShowState(bool unlocked, bool equipped, bool onShow) {
    // Tick and lock exclude each other, while the star and the highlight are independent, so one
    // card can show both.
    tick->SetActive(unlocked);
    m_Lock->SetActive(!unlocked);
    selectedTick->SetActive(equipped);
    m_Highlight->SetActive(onShow);
}
