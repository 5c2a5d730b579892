/// How the chests rise, turn, rattle and burst open. They are modelled z-up, and positions are in their own units.

#include <optional>

#include "platform/core/Time.h"
#include "platform/scene/Template.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "rewards/chests/ChestOpening.h"

namespace {

/// Where one half of a chest ends up: its pitch as the player sees it, and its place within the chest.
struct OpenPose {
    float pitch;
    std::optional<Vec3> position;
};

struct Opening {
    const char* model;
    OpenPose top;
    std::optional<OpenPose> bottom;
    /// How far the stage sinks, in canvas units, so that the open chest clears the cards.
    float sink;
};

/// By chest type.
const std::array<Opening, 3> Openings{{
    {"Props/ChestCoin", {-40, Vec3(0, 1, 2)}, OpenPose{-130, Vec3(0, 0, -1)}, 30},
    {"Props/ChestAd", {-40, Vec3(0, 2, 5)}, OpenPose{-130, Vec3(0, 0, 2)}, 215},
    {"Props/ChestGem", {10, std::nullopt}, std::nullopt, 130},
}};

constexpr float RestPitch = 270;
constexpr float ModelScale = 88;
constexpr float RiseHeight = 30;
constexpr float DegreesPerStep = 1.5f;
constexpr float OpenStageScale = 0.7f, SinkSeconds = 0.3f;
constexpr float RattleDegrees = 9, RattleCycles = 7, RattleSwell = 0.12f;

// Each movement covers the share `t` of what is left at every step; `t` grows at a rate and stops at an end.
constexpr float RiseRate = 0.3f, RiseEnd = 0.3f;
constexpr float SettleRate = 0.1f, SettleEnd = 0.2f;
constexpr float OpenRate = 0.3f, OpenEnd = 0.4f;

Quat Pitched(float degrees) {
    return Euler(degrees, 0, 0);
}

void TurnTowards(SceneObject& object, Quat target, float t) {
    const Quat from = object.LocalRotation();
    if (glm::dot(from, target) < 0) target = -target;
    object.SetLocalRotation(glm::normalize(glm::lerp(from, target, Clamp01(t))));
}

void Approach(SceneObject& half, const OpenPose& pose, float t) {
    TurnTowards(half, Pitched(pose.pitch - RestPitch), t);
    if (pose.position) half.SetLocalPosition(Lerp(half.LocalPosition(), *pose.position, t));
}

/// Harder and harder as `progress` goes from 0 to 1; at 0 it is at rest.
void Rattle(SceneObject& cradle, float progress) {
    cradle.SetLocalEulerAngles({0, 0, RattleDegrees * progress * std::sin(2 * Pi * RattleCycles * progress)});
    cradle.SetLocalScale(Vec3(ModelScale * (1 + RattleSwell * progress * progress)));
}

}  // namespace

void ChestOpening::MakeModels() {
    m_StagePosition = m_Stage->LocalPosition();
    for (size_t i = 0; i < Openings.size(); ++i) {
        SceneObject& holder = Template::Load(Openings[i].model).Instantiate(m_Cradle);
        SceneObject &top = holder.Require("Lid"), &bottom = holder.Require("Base");
        m_Models[i] = {&holder, &top, &bottom, top.LocalPosition(), bottom.LocalPosition()};
    }
}

void ChestOpening::ResetChestPositions() {
    Tween::StopAll(*m_Stage);
    UiRect::Of(*m_Stage).SetAnchoredPosition(m_StagePosition);
    m_Stage->SetLocalScale(Vec3(1));
    Rattle(*m_Cradle, 0);
    for (const Model& model : m_Models) {
        model.holder->SetLocalPosition(Vec3(0));
        model.holder->SetLocalRotation(Pitched(RestPitch));
        model.top->SetLocalPosition(model.topStartPos);
        model.bottom->SetLocalPosition(model.bottomStartPos);
        for (SceneObject* half : {model.top, model.bottom}) half->SetLocalRotation(Pitched(0));
    }
}

Routine ChestOpening::ChestAppearAnimation() {
    GameAudioController::PlayChestOpening(0);
    chestHolder->SetLocalPosition(Axis::Down * RiseHeight);
    for (float t = 0; t < RiseEnd; t += RiseRate * Time::Delta()) {
        co_await NextFixedStep();
        chestHolder->SetLocalPosition(Lerp(chestHolder->LocalPosition(), Vec3(0), t));
    }
    DisplayIdleUI();
    state = STATE::IDLE;
}

Routine ChestOpening::ChestIdleAnimation() {
    while (state == STATE::SHOWING || state == STATE::IDLE) {
        chestHolder->Rotate({0, 0, DegreesPerStep});
        co_await NextFixedStep();
    }
}

Routine ChestOpening::ChestOpenAnimation() {
    GameAudioController::PlayChestOpening(1);
    for (float t = 0; t < SettleEnd; t += SettleRate * Time::Delta()) {
        co_await NextFixedStep();
        t += SettleRate * Time::Delta();
        TurnTowards(*chestHolder, Pitched(RestPitch), t);
        Rattle(*m_Cradle, t / SettleEnd);
    }
    Rattle(*m_Cradle, 0);
    co_await BurstOpen();
}

Routine ChestOpening::BurstOpen() {
    const Opening& opening = Openings[Kind()];
    const Model& model = m_Models[Kind()];
    GameAudioController::PlayChestOpening(3);
    coinOpenParticle->Play();
    Tween::Position(*m_Stage, SinkSeconds, m_StagePosition + Axis::Down * opening.sink).Eased(Easing::Out);
    Tween::Scale(*m_Stage, SinkSeconds, Vec3(OpenStageScale)).Eased(Easing::Out);
    StartRoutine(ShowRewardCards());

    for (float t = 0; t < OpenEnd; t += OpenRate * Time::Delta()) {
        co_await NextFixedStep();
        t += OpenRate * Time::Delta();
        Approach(*model.top, opening.top, t);
        if (!opening.bottom) continue;
        t += OpenRate * Time::Delta();
        Approach(*model.bottom, *opening.bottom, t);
    }
}
