/*
 * Unlocks and upgrades houses, takes their upgrade costs from the remote settings and describes
 * each house as JSON. Both unlock methods go through Open, which finds a house by its id in the
 * run controller's list and marks it and its theme as unlocked; they change that entry, which is
 * why they can be const. They then deal with the character, report the event and save.
 * UpgradeHouse changes the fields in memory and leaves saving to others.
 */
#include "rewards/houses/FernwayRunHouses.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "profile/CharacterData.h"
#include "rewards/houses/SaveLoadJSON.h"
#include "rewards/houses/UpgradeGO.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

namespace {

/// From a list such as "[ 500, 1000 ]".
void ReadCosts(const std::string& list, std::vector<UpgradePaymentType>& slots) {
    const auto numbers = Strings::Split(Strings::Replace(Strings::Replace(list, "[", ""), "]", ""), ',');
    // Stops at the shorter list: spare numbers are ignored, and slots without a number keep their
    // cost.
    for (size_t slot = 0; slot < std::min(slots.size(), numbers.size()); ++slot) {
        // Widened to 64 bits first, because the absolute value of the lowest int does not fit in
        // an int. A cost of -500 is read as 500.
        if (const auto cost = Strings::ParseInt(numbers[slot]))
            slots[slot].cost = Saturate(std::abs(std::int64_t{*cost}));
    }
}

/// None for an id outside the list.
FernwayRunHouses* Open(std::int64_t houseID) {
    const auto& houses = csVeskRun::Instance->houses;
    if (houseID < 0 || houseID >= std::ssize(houses)) return nullptr;
    FernwayRunHouses& house = *houses[houseID];
    house.isUnlocked = true;
    if (house.theme) house.theme->isUnlocked = true;
    return &house;
}

// Comes last in both unlock methods, because Save writes the state as it stands at that moment.
void ReportAndSave(const FernwayRunHouses& house) {
    Analytics::LogEvent("House", "Unlocked", house.houseName);
    SaveLoadJSON::Save();
}

Json Describe(const HouseUpgrade& upgrade) {
    Json costs = Json::Array();
    for (const UpgradePaymentType& slot : upgrade.upgradeCosts) {
        costs.Append(Json::Object({{"cost", slot.cost},
                                   {"advert", SaveLoadJSON::Flag(slot.advert)},
                                   {"facebook", SaveLoadJSON::Flag(slot.facebook)}}));
    }
    return Json::Object({{"complete", SaveLoadJSON::Flag(upgrade.complete)},
                         {"upgradeStep", upgrade.upgradeStep},
                         {"maxSteps", upgrade.maxSteps},
                         {"upgradeType", EnumName(upgrade.upgradeType)},
                         {"Upgrade Costs", costs}});
}

// Each key carries the list's size before the append, so true, false becomes "Upgrade 0": "True"
// and "Upgrade 1": "False". ParseUpgrade builds the same keys to read them.
Json DescribeSteps(const std::vector<bool>& steps) {
    Json list = Json::Array();
    for (const bool active : steps)
        list.Append(Json::Object({{fmt::format("Upgrade {}", list.Size()), SaveLoadJSON::Flag(active)}}));
    return list;
}

}  // namespace

void FernwayRunHouses::SetUp() {
    if (FernwayRunEnvironment* world = csVeskRun::Instance->SelectTransition(startingArea)) environment = world;
    // The house decides: a locked house also locks its character again.
    if (character) character->isUnlocked = isUnlocked;
    // The setting names count from 1, so the first upgrade reads "ParkHouseUpgrade_1" with the
    // default prefix.
    for (int number = 1; HouseUpgrade & upgrade : upgrades) {
        ReadCosts(RemoteConfig::GetString(fmt::format("{}{}", RemoteConfigPrefix, number++)), upgrade.upgradeCosts);
    }
}

void FernwayRunHouses::UnlockHouse() const {
    const FernwayRunHouses* house = Open(houseID);
    if (!house) return;
    // Here the character is also selected, whereas UnlockNextHouse just makes it available.
    if (house->character) house->character->UnlockAndSelect(0);
    Log::Info("FWHouses: UnlockHouse()");
    ReportAndSave(*house);
}

void FernwayRunHouses::UnlockNextHouse() const {
    // Added in 64 bits so that the largest id cannot overflow; Open then turns down an id past the
    // end.
    const FernwayRunHouses* house = Open(std::int64_t{houseID} + 1);
    if (!house) return;
    if (house->character) house->character->isUnlocked = true;
    ReportAndSave(*house);
}

void FernwayRunHouses::UpgradeHouse(int upgrade) {
    HouseUpgrade& work = upgrades.at(upgrade);
    if (work.complete || work.upgradeStep < 0 || work.upgradeStep >= work.maxSteps) return;
    work.currentlyActive.resize(work.maxSteps);
    // Marks the step just taken, and below also the one that follows. From step 0 of 5, entries 0
    // and 1 are set; from step 4 only entry 4 is, as the upgrade is then complete and there is no
    // entry 5.
    work.currentlyActive[work.upgradeStep++] = true;
    work.complete = work.upgradeStep == work.maxSteps;
    if (work.complete) {
        ++upgradesComplete;
    } else {
        work.currentlyActive[work.upgradeStep] = true;
    }
}

std::string FernwayRunHouses::ConstructJSONString() const {
    Json entries = Json::Array();
    for (size_t index = 0; index < upgrades.size(); ++index) {
        Json entry = Describe(upgrades[index]);
        // The steps come from the model, not from the upgrade's own list, and the key is left out
        // without a model. The model needs an entry for each upgrade, or `at` throws.
        if (upgradeGO) entry.Set("Currently Active", DescribeSteps(upgradeGO->m_Upgrades.at(index).CurrentlyActive));
        entries.Append(entry);
    }
    const Json house = Json::Object({{"houseName", houseName},
                                     {"houseID", houseID},
                                     {"isUnlocked", SaveLoadJSON::Flag(isUnlocked)},
                                     {"Upgrades", entries},
                                     {"upgradesComplete", upgradesComplete}});
    return fmt::format("\n{}", house.Dump());
}
