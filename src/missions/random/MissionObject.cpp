/*
 * Runs a single mission slot: the row works on its own copy of the record, and the profile holds
 * the lasting one. GetDataFromSaved fills the copy and the widgets, AddProgress changes just the
 * copy, and SaveProgress writes it back. On completion the new mission goes to the store first and
 * reaches the row by the same loading path.
 */
#include "missions/random/MissionObject.h"

#include "missions/random/MissionDropDown.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionTable.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"

namespace {

/// By MissionCode.
constexpr std::array Icons{"coin",       "star",   "arrowUp",    "arrowDown", "shoe",       "coinStack", "trophy",
                           "hoverboard", "magnet", "doubleJump", "flag",      "arrowRight", "doubleJump"};

bool IsInAnySlot(MissionCode code) {
    for (int slot = 0; slot < MissionRecord::SlotCount; ++slot) {
        if (const auto record = MissionRecord::Load(slot); record && record->missionType == code) return true;
    }
    return false;
}

}  // namespace

MissionObject& MissionObject::Assemble(SceneObject& list, int slot) {
    const Scenes::Assembly assembly;
    const Layout row = Layout::Piece("MissionRow", list);
    return row.Root().Add<MissionObject>(row, slot);
}

MissionObject::MissionObject(const Layout& row, int slot) : missionNumber(slot) {
    row.Bind(m_Icon, "MissionIcon");
    row.Bind(progressSlider, "progressSlider");
    row.Bind(missionProgress, "missionProgress");
    row.Bind(missionDescText, "missionDescText");
    row.Bind(coinRewardText, "coinRewardText");
    row.Bind(XPRewardText, "XPRewardText");
}

void MissionObject::AddProgress(MissionCode code, int amount) {
    // The sum is made in 64 bits so that it cannot overflow. Progress past the target is not
    // carried over: at 95 of 100, adding 10 completes the mission and the next one starts at 0.
    if (code == m_Record.missionType) m_Record.currentValue = Saturate(std::int64_t{m_Record.currentValue} + amount);
    if (m_Record.currentValue >= m_Record.targetValue) CompleteMission();
}

void MissionObject::GetDataFromSaved() {
    // NewRandomMission writes a valid record to the slot, so the second Load has a value to give.
    if (!MissionRecord::Load(missionNumber)) NewRandomMission();
    m_Record = MissionRecord::Load(missionNumber).value();
    UpdateText();
    // Load rejects codes past JumpPads, which keeps this index inside Icons. A new code needs an
    // entry there at the same position.
    m_Icon->sprite = Icons[static_cast<size_t>(m_Record.missionType)];
    coinRewardText->text = std::to_string(m_Record.coinReward);
    XPRewardText->text = std::to_string(m_Record.XPReward);
    missionDescText->text = MissionTable::Describe(m_Record.missionType, m_Record.targetValue);
}

void MissionObject::UpdateText() {
    progressSlider->fillAmount =
        InverseLerp(0, static_cast<float>(m_Record.targetValue), static_cast<float>(m_Record.currentValue));
    missionProgress->text = fmt::format("{}/{}", m_Record.currentValue, m_Record.targetValue);
}

void MissionObject::ResetProgress() {
    if (!MissionTable::IsSingleRun(m_Record.missionType)) return;
    m_Record.currentValue = 0;
    UpdateText();
}

void MissionObject::NewRandomMission() const {
    MissionRecord drawn;
    // The check covers this row's own slot too. After a completion the store still holds the
    // finished mission, so the same kind cannot follow itself directly. The table has twelve kinds
    // with tier 0 rows against three slots, so a free one can be found.
    do {
        drawn = MissionManager::GetRandomMission();
    } while (IsInAnySlot(drawn.missionType));
    drawn.Save(missionNumber);
}

void MissionObject::CompleteMission() {
    // Banking and the banner use the finished mission's rewards and description, so both must come
    // before GetDataFromSaved overwrites them.
    MissionManager::instance->Bank(m_Record.coinReward, m_Record.XPReward);
    MissionDropDown::instance->Show(missionDescText->text, m_Record.coinReward, m_Record.XPReward);
    Log::Info("MISSION COMPLETE!");
    NewRandomMission();
    GetDataFromSaved();
}
