#pragma once

#include "platform/scene/Component.h"

class CharacterData;

/// One character's card in the strip of the character screen.
class CharacterButton : public Component {
public:
    /// Adds the card of this character to the end of the strip.
    static CharacterButton& Assemble(const CharacterData& character, SceneObject& strip);

    void ButtonPressed();
    /// Marks the card as owned, as the one that runs and as the one on show.
    void ShowState(bool unlocked, bool equipped, bool onShow);

private:
    int characterID = 0;
    Handle<SceneObject> tick, selectedTick, m_Lock, m_Highlight;
};
