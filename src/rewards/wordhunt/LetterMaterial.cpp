/*
 * Puts the model of a letter under its pickup, loading it by the upper-case letter, so callers may
 * pass either case.
 */
#include "rewards/wordhunt/LetterMaterial.h"

#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace {

Template ModelOf(char letter) {
    return Template::Load(fmt::format("Letters/{}", Strings::ToUpper({&letter, 1})));
}

}  // namespace

void LetterMaterial::Preload(char letter) {
    if (const Template model = ModelOf(letter)) model.Preload();
}

void LetterMaterial::Show(char letter) {
    const Template model = ModelOf(letter);
    if (!model) return;
    if (m_Model) {
        // Hidden before it is destroyed, so that the old letter does not show through the new one
        // should the removal take effect later.
        m_Model->SetActive(false);
        m_Model->Destroy();
    }
    m_Model = &model.Instantiate(&Object());
}
