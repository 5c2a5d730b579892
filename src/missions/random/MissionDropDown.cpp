#include "missions/random/MissionDropDown.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "missions/Sweep.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float HiddenHeight = 400;
constexpr float DropSpeed = 2;
constexpr float RiseSpeed = 1;
constexpr float SecondsOnShow = 3;
/// Between the banner and the run's own drop-down when both are out.
constexpr float StackGap = 8;

}  // namespace

void MissionDropDown::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("MissionDropDown");
    auto& banner = layout.Root().Add<MissionDropDown>();
    layout.Bind(banner.holder, "holder");
    layout.Bind(banner.missionDesc, "missionDesc");
    layout.Bind(banner.coins, "coins");
    layout.Bind(banner.xp, "xp");
}

void MissionDropDown::StartStep() {
    instance = this;
    targetPosition = UiRect::Of(*holder).AnchoredPosition();
    holder->SetActive(false);
}

void MissionDropDown::Show(const std::string& description, int coinReward, int xpReward) {
    missionDesc->text = description;
    coins->text = std::to_string(coinReward);
    xp->text = std::to_string(xpReward);
    // The last banner's rise would cut this one short.
    StopAllRoutines();
    StartRoutine(DropAndRise());
}

Routine MissionDropDown::DropAndRise() {
    holder->SetActive(true);
    co_await Slide(HiddenHeight, 0, DropSpeed);
    co_await Sweep(1 / SecondsOnShow, [this](float) { Place(0); });
    co_await Slide(0, HiddenHeight, RiseSpeed);
    holder->SetActive(false);
}

Routine MissionDropDown::Slide(float from, float to, float speed) {
    return Sweep(speed, [=, this](float t) { Place(Lerp(from, to, t)); });
}

void MissionDropDown::Place(float lift) {
    UiRect& rect = UiRect::Of(*holder);
    rect.SetAnchoredPosition(targetPosition);
    // A word letter or a notice of the run may be showing where the banner rests: the banner then rests below it.
    const MenuPlay* hud = NMenuManager::Manager ? NMenuManager::Manager->GetMenuPlay() : nullptr;
    const auto dropDownBottom = hud ? hud->DropDownBottom() : std::nullopt;
    const float overlap = dropDownBottom ? rect.WorldCorners()[1].y - (*dropDownBottom - StackGap) : 0;
    rect.SetAnchoredPosition(targetPosition + Vec2(0, lift - std::max(overlap, 0.0f)));
}
