/*
 * Turns a slot's stored text into a checked record and hands a record's numbers back to the
 * profile. The order is kind, progress, target, coins, XP: "0/40/100/25/2" is CoinsInRun at 40 of
 * 100, worth 25 coins and 2 XP.
 */
#include "missions/random/MissionRecord.h"

#include "platform/core/Strings.h"
#include "profile/PlayerData.h"

std::optional<MissionRecord> MissionRecord::Load(int slot) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(PlayerData::GetMission(slot), '/')) {
        // A piece that is no number becomes -1, so the test for negatives below rejects it as
        // well.
        numbers.push_back(Strings::ParseInt(piece).value_or(-1));
    }
    // The size is tested first because the minimum of an empty list is undefined.
    if (numbers.size() < 5 || std::ranges::min(numbers) < 0) return std::nullopt;
    const MissionRecord record{static_cast<MissionCode>(numbers[0]), numbers[1], numbers[2], numbers[3], numbers[4]};
    if (record.missionType > MissionCode::JumpPads || record.targetValue == 0) return std::nullopt;
    return record;
}

void MissionRecord::Save(int slot) const {
    PlayerData::SetMission(slot, static_cast<int>(missionType), currentValue, targetValue, coinReward, XPReward);
}
