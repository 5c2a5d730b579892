#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

// TODO(rewards): only what others call so far.
class stCell;

class DailyTaskManager : public Component {
public:
    static inline Handle<DailyTaskManager> Manager;
    std::string m_CurrentWord = "MARIGOLD";
    int m_WordLetterIndex = 0;
    bool showWordCompletePopup = false;
    bool WordAvailable() const { return false; }
    std::string GetCurrentProgress() const { return {}; }
    void SpawnLetter(stCell&, Vec3) {}
    void KillLetter() {}
    void AwardLetter() {}
    void Save() {}
};
