/*
 * Fills one mission tab and plays the change from a finished mission to the next.
 * UpdateWithMission sets the widgets and remembers the mission; AnimateComplete needs that earlier
 * call, then pulses the star, slides the tab out, refills it out of view and slides it in. The
 * missions are kept as pointers, so the next one must live until the refill.
 */
#include "missions/screens/MissionTabObject.h"

#include "missions/screens/MissionMotion.h"
#include "missions/stars/Mission.h"
#include "platform/core/Strings.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"

MissionTabObject::MissionTabObject(const Layout& tab) {
    tab.Bind(ParentObject, "ParentObject");
    tab.Bind(Description, "Description");
    tab.Bind(Progress, "Progress");
    tab.Bind(ProgressFill, "ProgressFill");
    tab.Bind(Stars, "Star");
    tab.Bind(IconSlot, "IconSlot");
    Icon = IconSlot->sprite;
}

void MissionTabObject::UpdateWithMission(const Mission& mission, bool resetPos) {
    // The placeholder has no count to show, so its text is blank and its bar full.
    const bool isPlaceholder = mission.Type() == MissionType::NoMoreMissions;
    IconSlot->sprite = Icon;
    Description->text = Mission::GenerateDescriptionFromMission(mission);
    Progress->text = isPlaceholder ? ""
                                   : fmt::format("{} / {}", Strings::Grouped(RoundToInt(mission.Progress())),
                                                 Strings::Grouped(mission.Goal()));
    ProgressFill->fillAmount = isPlaceholder ? 1 : mission.FillProgress();
    currentMission = &mission;
    if (resetPos) ResetToStartPos();
}

void MissionTabObject::AnimateComplete(const Mission& next) {
    nextMission = &next;
    if (!currentMission) return;
    IsAnimating = true;
    StopAllRoutines();
    StartRoutine(CelebrateAndSwap());
}

Routine MissionTabObject::CelebrateAndSwap() {
    // A stopped animation may have left the star enlarged, and ScaleUpDown takes the scale it
    // finds as the one to return to.
    Stars.front()->SetLocalScale(Vec3(1));
    co_await MissionMotion::ScaleUpDown(Stars.front(), 1.2f, 0.7f, false);
    co_await ScrollOffThenOnScreen(5 * MissionMotion::Step, 1);
    IsAnimating = false;
}

Routine MissionTabObject::ScrollOffThenOnScreen(float reach, float time) {
    constexpr float ArrivalSoundAfter = 0.4f;
    const float half = time / 2;
    UiRect& tab = UiRect::Of(*ParentObject);
    // With a reach of 750 the tab goes from 0 to 750, and arrive, by passing t - 1, brings it from
    // -750 back to 0. It leaves on one side and enters from the other.
    const auto leave = [&](float t) { tab.SetAnchoredPosition({reach * t, 0}); };
    bool sounded = false;
    const auto arrive = [&](float t) {
        leave(t - 1);
        // With a half of 0.5 seconds the sound comes once t passes 0.8. The flag is shared by
        // reference so that it plays once; a half of 0.4 or less would stay silent.
        if (t * half > ArrivalSoundAfter && !std::exchange(sounded, true)) GameAudioController::PlayMissionForward();
    };

    GameAudioController::PlayMissionBack();
    co_await MissionMotion::Over(half, false, leave);
    // The position is not reset here, since the slide is still in charge of it.
    UpdateWithMission(*nextMission, false);
    co_await MissionMotion::Over(half, false, arrive);
}
