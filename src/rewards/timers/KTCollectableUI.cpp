/*
 * Draws a run's name, icon and tally in a list row and turns a click into coins; the button does
 * nothing until UpdateInfo has connected it.
 */
#include "rewards/timers/KTCollectableUI.h"

#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "rewards/timers/KTCollectableRun.h"

KTCollectableUI& KTCollectableUI::Make(SceneObject& parent, std::shared_ptr<KTCollectableRun> run) {
    const Layout layout = Layout::Piece("CollectableRunRow", parent);
    auto& row = layout.Root().Add<KTCollectableUI>();
    layout.Bind(row.PlayerName, "RowTitle");
    layout.Bind(row.RunsToDo, "RunsToDo");
    layout.Bind(row.Icon, "Icon");
    layout.Bind(row.Collect, "Collect");
    layout.Bind(row.AmountNeeded, "AmountNeeded");
    layout.Bind(row.Locked, "Locked");
    row.PlayerName->text = run->Name;
    row.Icon->sprite = run->Icon;
    // Moved last, since the name and icon above are still read through the pointer.
    row.CollectableRun = std::move(run);
    row.ShowTally();
    return row;
}

void KTCollectableUI::UpdateInfo() {
    if (!CollectableRun) return;
    // Without this, a second call would connect the handler twice and one click would pay twice.
    Collect->onClick.Disconnect(this);
    Collect->onClick.Connect(this, &KTCollectableUI::CollectClick);
}

void KTCollectableUI::CollectClick() {
    CollectableRun->Collect();
    ShowTally();
    PlayerData::Coins += CollectableRun->Reward;
}

// The button and the hint of what is needed take turns, so a click can come only from a row that
// was drawn as ready.
void KTCollectableUI::ShowTally() const {
    AmountNeeded->SetActive(!CollectableRun->ReadyToCollect);
    Collect->SetActive(CollectableRun->ReadyToCollect);
    RunsToDo->text = fmt::format("{}/{} Runs", CollectableRun->RunsDone, CollectableRun->RunsToDo);
}
