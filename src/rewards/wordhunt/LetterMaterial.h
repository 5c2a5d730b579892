#pragma once

#include "platform/scene/Component.h"

/// On the node of a letter pickup that carries the letter's model.
class LetterMaterial : public Component {
public:
    /// Reads the letter's model now, so that a run does not wait for it.
    static void Preload(char letter);

    /// Replaces the letter on show; one that has no model leaves it as it is.
    void Show(char letter);

private:
    Handle<SceneObject> m_Model;
};
