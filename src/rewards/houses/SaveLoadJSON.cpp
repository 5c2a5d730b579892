/*
 * Writes houses, worlds and the selected character to one JSON text, and fills a house from an
 * entry of the same shape. Save joins the text that each house makes of itself with a line for
 * each world. ParseHouses goes the other way for a single entry and passes the steps on to the
 * house's model. The keys read here must match those that ConstructJSONString writes.
 */
#include "rewards/houses/SaveLoadJSON.h"

#include "platform/core/EnumNames.h"
#include "platform/storage/Files.h"
#include "profile/PlayerData.h"
#include "rewards/houses/FernwayRunHouses.h"
#include "rewards/houses/UpgradeGO.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

namespace {

void ParseUpgrade(const Json& node, HouseUpgrade& upgrade) {
    upgrade.complete = node["complete"].AsBool();
    upgrade.upgradeStep = node["upgradeStep"].AsInt();
    upgrade.maxSteps = node["maxSteps"].AsInt();
    // A type name that is not known leaves the upgrade's type as it was.
    upgrade.upgradeType = ParseEnum<UpgradeType>(node["upgradeType"].AsText()).value_or(upgrade.upgradeType);
    upgrade.upgradeCosts.clear();
    for (const Json& slot : node["Upgrade Costs"].Items()) {
        upgrade.upgradeCosts.push_back({slot["cost"].AsInt(), slot["advert"].AsBool(), slot["facebook"].AsBool()});
    }
    // Only a house with a model lists its steps; the others keep theirs.
    if (!node["Currently Active"].Exists()) return;
    upgrade.currentlyActive.clear();
    for (const Json& step : node["Currently Active"].Items()) {
        // The size before the push is the number of the step, so the first pass reads "Upgrade 0".
        upgrade.currentlyActive.push_back(step[fmt::format("Upgrade {}", upgrade.currentlyActive.size())].AsBool());
    }
}

}  // namespace

void SaveLoadJSON::Save() {
    std::vector<std::string> houses, worlds;
    for (const auto& house : csVeskRun::Instance->houses) houses.push_back(house->ConstructJSONString());
    for (const FernwayRunEnvironment* world : csVeskRun::Instance->environments) {
        worlds.push_back(fmt::format(
            "\n{}", Json::Object({{"name", EnumName(world->theme)}, {"isUnlocked", Flag(world->isUnlocked)}}).Dump()));
    }
    cachePath = Files::DataFolder() / "HouseData/";
    filename = cachePath / "HouseData.json";
    // Doubled braces are how fmt writes a single one. The commas come from the joins, so none
    // trails the last entry, and an empty list still gives valid JSON.
    Files::Write(filename, fmt::format("{{\n\"Houses\":[{}\n],\n\"Environments\":[{}\n],\n\"CharacterSelected\":{}\n}}",
                                       fmt::join(houses, ","), fmt::join(worlds, ","), PlayerData::CharacterSelected));
}

void SaveLoadJSON::ParseHouses(const Json& houseNode, int i) {
    // The place in the list comes from the caller, not from the entry's "houseID"; `at` throws if
    // it is outside.
    FernwayRunHouses& house = *csVeskRun::Instance->houses.at(i);
    house.houseName = houseNode["houseName"].AsText();
    house.houseID = houseNode["houseID"].AsInt();
    house.isUnlocked = houseNode["isUnlocked"].AsBool();
    house.upgradesComplete = houseNode["upgradesComplete"].AsInt();
    // If the entry has 3 upgrades and the house has 4, the fourth keeps its state.
    for (size_t k = 0; k < std::min(house.upgrades.size(), houseNode["Upgrades"].Size()); ++k) {
        ParseUpgrade(houseNode["Upgrades"][k], house.upgrades[k]);
        // This sets the model's flags but plays no clip; RebuildHouse does that.
        if (house.upgradeGO) house.upgradeGO->m_Upgrades.at(k).CurrentlyActive = house.upgrades[k].currentlyActive;
    }
}
