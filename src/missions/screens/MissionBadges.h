#pragma once

#include <map>
#include <vector>

#include "platform/scene/Template.h"

/// The badge that goes with each rank.
class MissionBadges : public Component {
public:
    struct Badge {
        std::vector<int> LevelsShownAt;
        Template BadgeIcon;
    };

    static inline Handle<MissionBadges> Instance;

    static void Assemble();

    /// The "more coming soon" badge for a level that has none.
    Template GetBadgeAtLevel(int level) const;

private:
    void CreationStep() override { Instance = this; }
    void StartStep() override;

    std::vector<Badge> AllBadges;
    Template MoreComingSoon;
    std::map<int, Template> BadgeToLevel;
};
