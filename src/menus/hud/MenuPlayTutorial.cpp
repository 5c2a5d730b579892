/*
 * Decides on each frame which tutorial prompt to show, from the runner's tile, the progress along
 * it and the chosen tutorial. UpdateTutorial first restores a cleared tile name, then deals with
 * the end tile, and otherwise looks up a prompt by section or by tile. ShowPrompt applies the
 * result to the widgets and the player.
 */
#include "menus/hud/MenuPlay.h"
#include "menus/hud/TutorialPrompt.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "world/documents/QLTile.h"
#include "world/run/csVeskRun.h"
#include "world/track/enCellType.h"

namespace {

// These are compared with TUTORIAL_SELECTION as plain numbers, so their order 0, 1, 2 must stay.
enum TutorialSelection { FirstTrack, SecondTrack, QuickTutorial };

/// Fractions of a tile.
constexpr float NameRestoreDistance = 0.1f;
constexpr float TileEntry = 0.08f;

}  // namespace

void MenuPlay::UpdateTutorial() {
    const auto& cell = GameData::PlayerCurrentCell;
    QLTile* tile = cell ? cell->TileDefinition.get() : nullptr;
    const float along = GameData::PlayerTimer;
    // The runner ends a prompt by emptying its tile's name.
    if (tile && tile->Name.empty() && along > m_PlayerObject->stoppedTime + NameRestoreDistance) {
        // The name returns only after a further tenth of a tile: for a stop at 0.3, once the
        // progress is past 0.4. It has to be back before the lookup below, which is given this
        // name.
        tile->Name = m_PlayerObject->oldCellName;
    }
    if (cell && cell->CellType == enCellType::TutorialEnd && endTutorialTime > 0) {
        if (along > TileEntry && !tutorial->IsActiveSelf()) ShowTutorialEnd();
        return;
    }

    const int selection = csVeskRun::Instance->TUTORIAL_SELECTION;
    // The quick tutorial goes by section and ignores the tile's name.
    if (selection == QuickTutorial && !PlayerData::CompletedFirstTutorial) {
        ShowPrompt(TutorialPrompt::ForSection(GameData::tutorialSection));
    } else if (tile && (selection == FirstTrack || selection == SecondTrack)) {
        const SceneObject* model = m_PlayerObject->PlayerTransform;
        ShowPrompt(TutorialPrompt::ForTile(selection, tile->Name, along, model ? model->LocalPosition().x : 0));
        // Runs after ShowPrompt, because the lesson reads and may clear the text set there.
        if (selection == FirstTrack && tile->Name.starts_with("Tutorial") && tile->Name.ends_with("DoubleTap")) {
            ShowHoverboardLesson(along);
        }
    } else {
        ShowPrompt({});
    }
}

void MenuPlay::ShowTutorialEnd() {
    ShowPrompt({true, "Great Job!", TutorialPrompt::Arrow::None, {}});
    // Ends the protection that ShowStartingButtons gave for the first tutorial.
    csVeskRun::Instance->IsInvincible = false;
    endTutorialTime -= Time::Delta();
}

void MenuPlay::ShowHoverboardLesson(float along) {
    // The lesson covers only the start of the tile: 0.05 is inside, while 0 and 0.08 are already
    // outside.
    if (along <= 0 || along >= TileEntry) {
        tutorialText->text.clear();
    } else if (tutorialText->text != "Tap Here For A Hoverboard!") {
        HoverboardBtn->SetActive(true);
    }
}

void MenuPlay::ShowPrompt(const TutorialPrompt& prompt) {
    using Arrow = TutorialPrompt::Arrow;
    tutorial->SetActive(prompt.isShown);
    // A prompt without a text or a stopping time leaves the earlier value in place.
    if (prompt.text) tutorialText->text = *prompt.text;
    if (prompt.stoppedTime) m_PlayerObject->stoppedTime = *prompt.stoppedTime;
    // All four arrows are set each time, so at most one stays active. A leftover arrow would keep
    // the score from counting.
    TutorialLeftArrow->SetActive(prompt.arrow == Arrow::Left);
    TutorialRightArrow->SetActive(prompt.arrow == Arrow::Right);
    TutorialUpArrow->SetActive(prompt.arrow == Arrow::Up);
    TutorialDownArrow->SetActive(prompt.arrow == Arrow::Down);
}
