#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "world/track/enCellTheme.h"

class CharacterData;
class FernwayRunEnvironment;
class UpgradeGO;

enum class UpgradeType { Coins, Gems };

struct UpgradePaymentType {
    int cost = 0;
    bool advert = false, facebook = false;
};

/// One thing to build at a house, step by step.
struct HouseUpgrade {
    bool complete = false;
    int upgradeStep = 0, maxSteps = 5;
    UpgradeType upgradeType = UpgradeType::Coins;
    std::vector<UpgradePaymentType> upgradeCosts;
    /// By step.
    std::vector<bool> currentlyActive;
};

/// A house that opens a world, and may bring a character. The run controller holds the list of them.
struct FernwayRunHouses {
    std::string houseName;
    /// Its place in that list.
    int houseID = 0;
    std::string HouseIcon, HouseShowcase;
    bool isUnlocked = false;
    std::string RemoteConfigPrefix = "ParkHouseUpgrade_";
    enCellTheme startingArea = enCellTheme::Islands;
    /// Worlds and characters live as long as the process. `theme` is unlocked with the house.
    FernwayRunEnvironment* theme = nullptr;
    FernwayRunEnvironment* environment = nullptr;
    CharacterData* character = nullptr;
    std::vector<HouseUpgrade> upgrades;
    int upgradesComplete = 0;
    Handle<UpgradeGO> upgradeGO;

    /// Reads the costs from the remote settings; one that they do not give stays as it is.
    void SetUp();
    void UnlockHouse() const;
    /// Does nothing for the last house.
    void UnlockNextHouse() const;
    void UpgradeHouse(int upgrade);
    /// Its entry in the house file.
    std::string ConstructJSONString() const;
};
