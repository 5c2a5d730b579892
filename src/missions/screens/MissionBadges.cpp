/*
 * Maps ranks to badge templates. Assemble reads ranges of levels from a data file, and StartStep
 * spreads them into a map with one entry per level. Until StartStep has run, GetBadgeAtLevel finds
 * nothing and gives the fallback badge.
 */
#include "missions/screens/MissionBadges.h"

#include <numeric>

#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Ui.h"

namespace {

Template BadgeTemplate(const Json& look) {
    // The look is captured by copy because the template is used after the parsed file is gone.
    return {"Badge", [look](SceneObject& root) {
                UiRect::Of(root);
                Layout::Piece("RankBadge", root, look);
            }};
}

}  // namespace

void MissionBadges::Assemble() {
    const Scenes::Assembly assembly;
    auto& badges = SceneObject::Create("MissionBadges").Add<MissionBadges>();
    const Json data = Resources::ReadJson("data/rankBadges.json");
    for (const Json& badge : data["AllBadges"].Items()) {
        // Both ends belong to the range: from 3 to 5 makes three levels, 3, 4 and 5. "to" must not
        // be below "from".
        std::vector<int> levels(badge["to"].AsInt() - badge["from"].AsInt() + 1);
        std::iota(levels.begin(), levels.end(), badge["from"].AsInt());
        badges.AllBadges.push_back({levels, BadgeTemplate(badge["look"])});
    }
    badges.MoreComingSoon = BadgeTemplate(data["MoreComingSoon"]);
}

void MissionBadges::StartStep() {
    for (const Badge& badge : AllBadges) {
        // Where ranges overlap, the later badge in the file takes the level.
        for (const int level : badge.LevelsShownAt) BadgeToLevel[level] = badge.BadgeIcon;
    }
}

Template MissionBadges::GetBadgeAtLevel(int level) const {
    const auto badge = BadgeToLevel.find(level);
    return badge == BadgeToLevel.end() ? MoreComingSoon : badge->second;
}
