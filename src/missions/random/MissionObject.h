#pragma once

#include "missions/random/MissionRecord.h"
#include "platform/scene/Component.h"

class Image;
class Layout;
class Text;

/// The row that shows one of the three random missions, with its own copy of that mission.
class MissionObject : public Component {
public:
    /// Adds the row for this slot to a list.
    static MissionObject& Assemble(SceneObject& list, int slot);
    MissionObject(const Layout& row, int slot);

    const MissionRecord& Record() const { return m_Record; }
    /// Counts the amount if it is of this mission's kind, and completes the mission at its target.
    void AddProgress(MissionCode code, int amount);

    /// Reads the slot's record; one that is missing or malformed is drawn anew.
    void GetDataFromSaved();
    void SaveProgress() const { m_Record.Save(missionNumber); }
    void UpdateText();
    /// Drops the progress of a single-run mission.
    void ResetProgress();
    /// Stores a mission of a kind that no slot has. This row's copy is left as it is.
    void NewRandomMission() const;
    /// Banks the reward, announces it and moves on to a new mission.
    void CompleteMission();

private:
    int missionNumber;
    MissionRecord m_Record;
    Handle<Image> progressSlider, m_Icon;
    Handle<Text> missionProgress, missionDescText, coinRewardText, XPRewardText;
};
