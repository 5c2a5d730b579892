#pragma once

#include <span>

#include "platform/scene/Template.h"
#include "world/track/enCellSubTheme.h"
#include "world/track/enCellTheme.h"

class stCell;

/// Gives cells their models, by their type and the current sub-theme.
class FernwayRunCreateCellModels : public Component {
public:
    static inline Handle<FernwayRunCreateCellModels> Instance;

    /// An AreaTransition or TutorialEnd cell also changes the sub-theme, and has the cells beyond it built anew.
    void CreateCellModels(stCell& cell);

    /// Draws one of the unlocked worlds by the current environment's weights, and answers with its entry of
    /// `newThemes`; the current world when none can be drawn.
    static enCellTheme GetNewTheme(std::span<const enCellTheme> newThemes);
    /// Draws an index by its weight; the number of weights when the draw passes them all.
    static size_t Choose(std::span<const float> probs);

private:
    void CreationStep() override { Instance = this; }

    static Template TemplateFor(const stCell& cell);
    static enCellSubTheme ChooseNextSubTheme();
    static void ChangeSubTheme(stCell& cell);
};
