#pragma once

#include <vector>

#include "platform/scene/Component.h"

enum class XPReward { None = -1, Arctic, Aztec, SpookyTown, SharkBoard, GhostBoard, Hoverboard, DeluxeChest };

/// Turns XP into levels, and has each level gained paid by a popup once the main menu or the shop is on show. The
/// profile's score multiplier is the last level that was paid.
class XPManager : public Component {
public:
    struct Level {
        /// The XP that leads to the next level.
        int targetXP;
        int scoreMultiplier;
        XPReward rewardA = XPReward::None, rewardB = XPReward::None;
    };

    static inline Handle<XPManager> instance;

    static void Assemble();
    XPManager();

    /// None beyond the table.
    const Level* Row(int level) const;
    /// The first level that has been gained and not yet paid; the present one when none is owed.
    int LevelToPay() const;

    /// Runs at every change of the profile's XP.
    void LevelUpCheck();

private:
    void CreationStep() override;
    void StartStep() override;

    void RepairProfile() const;
    int TargetAt(int level) const;
    int LastLevel() const { return static_cast<int>(rewardArray.size()) - 1; }
    void ShowOwedPopups();
    Routine WaitUntilMainMenu();

    std::vector<Level> rewardArray;
    RoutineHandle m_Popups;
};
