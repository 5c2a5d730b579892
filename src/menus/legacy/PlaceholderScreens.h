#pragma once

/// Screens that have a name and nothing to show yet.

#include <string>

#include "menus/stack/IMenu.h"

class MenuStats : public IMenu {};
class UpgradeMenu : public IMenu {};
class UpgradeUI : public Component {};
class UpgradeUIItem : public Component {};
class CharacterMenu : public Component {};
class GameTextValues : public Component {};

/// The words of the cloud-save prompts.
struct CloudManagerTextValues {
    static inline std::string RestoreFromCloud = "Restore From Cloud";
    static inline std::string CloudSaveAvailable = "Cloud Save Available";
    static inline std::string CloudOutOfSynch = "Cloud Out Of Synch";
    static inline std::string WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
};
