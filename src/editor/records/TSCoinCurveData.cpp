/*
 * Lays out the preview coins of an arc and keeps its views in step. Every constructor ends in
 * Init, which stores the values, computes the coins from them and only then follows the global
 * settings. UpdateCoinPositions derives the span from speed and jump type, and CoinCount derives
 * the number of coins from speed and the two coin limits. A change lays the coins out first, then
 * rebuilds the views' meshes, then tells the views, so that they never work from the old layout.
 */
#include "editor/records/TSCoinCurveData.h"

#include "editor/records/EntryText.h"
#include "profile/GameConstants.h"

using JSONParsing::SafeParse;

namespace {

constexpr int NewMinCoins = 6;
constexpr int NewMaxCoins = 12;
constexpr float LengthPerSpeed = 25;
/// Makes the last coin appear a little before the top speed.
constexpr float SpeedShareBias = 0.1f;

struct Shape {
    float stretch, height;
};

// STANDARD has no case of its own and takes the default, as would any jump type added without a
// shape.
Shape ShapeOf(TSCoinCurveData::Jump jump) {
    switch (jump) {
        case TSCoinCurveData::Jump::SPRING: return {2.5f, 5.3f};
        case TSCoinCurveData::Jump::RAMP: return {1.6f, 1.95f};
        default: return {1, 1.25f};
    }
}

}  // namespace

TSCoinCurveData::TSCoinCurveData() {
    Init(NewCoinPosition, GameConstants::MinSpeed, NewMinCoins, NewMaxCoins, Jump::STANDARD, false);
}

// The base is made afresh and the subscribers are left out, so the copy has no views; Init
// computes its coins anew and makes it follow the global settings by itself.
TSCoinCurveData::TSCoinCurveData(const TSCoinCurveData& source) : CoinRunData() {
    Init(source.m_Position, source.m_CurrentSpeed, source.m_MinCoins, source.m_MaxCoins, source.m_JumpType,
         source.m_FromCenter);
}

// The fallbacks are zeros, not the values of a new arc: a node that falls back on both limits gets
// a spread of 0 and so asks for 0 coins.
TSCoinCurveData::TSCoinCurveData(const Json& node) {
    Init(SafeParse(node, "Position", Vec3(0)), SafeParse(node, "CurrentSpeed", 0.0f), SafeParse(node, "MinCoins", 0),
         SafeParse(node, "MaxCoins", 0), ParseJumpType(node), SafeParse(node, "FromCenter", false));
}

void TSCoinCurveData::Init(Vec3 pos, float currentSpeed, int minCoins, int maxCoins, Jump jumpType, bool fromCenter) {
    m_Position = pos;
    m_CurrentSpeed = currentSpeed;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_JumpType = jumpType;
    m_FromCenter = fromCenter;
    // Reads the fields set above, so it has to come after all of them.
    UpdateCoinPositions();
    FollowGlobalCoinSettings();
}

void TSCoinCurveData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    RebuildCoinMeshes(SubscribedEditorCoinSets);
    OnPositionChanged();
}

// Also serves changes of the speed and of the coin limits, which have no handler of their own; the
// views then get a position that may be unchanged.
void TSCoinCurveData::OnPositionChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataPositionChanged, m_Position);
}

void TSCoinCurveData::OnJumpTypeChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnJumpTypeChanged, m_JumpType);
}

void TSCoinCurveData::OnFromCenterChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnFromCenterChanged, m_FromCenter);
}

TSCoinCurveData::Jump TSCoinCurveData::ParseJumpType(const Json& node) {
    return ReadMember<Jump>(node["JumpType"]).value_or(Jump::STANDARD);
}

// Goes from the minimum towards the maximum with the speed's share of the range. For limits of 6
// and 12, the slowest speed gives 6 + 0.6, cut to 6; half way gives 6 + 0.6 * 6 = 9.6, cut to 9;
// the top speed gives 6 + 6.6, cut to 12. The share is not clamped for speeds outside the range.
std::int64_t TSCoinCurveData::CoinCount() const {
    const float range = GameConstants::MaxSpeed - GameConstants::MinSpeed;
    // An empty speed range would divide by zero, so it counts as a share of 0.
    const float share = range > 0 ? 1 / range * (m_CurrentSpeed - GameConstants::MinSpeed) : 0;
    // Widened before subtracting, so that limits far apart cannot overflow an int.
    const auto spread = static_cast<float>(std::int64_t{m_MaxCoins} - m_MinCoins);
    return std::int64_t{m_MinCoins} + TruncateToInt((share + SpeedShareBias) * spread);
}

// At speed 1 a STANDARD arc is 25 long, a RAMP 40 and a SPRING 62.5. With FromCenter the SPRING
// starts 31.25 behind the position and ends as far ahead of it.
void TSCoinCurveData::UpdateCoinPositions() {
    const Shape shape = ShapeOf(m_JumpType);
    const Vec3 span = Axis::Forward * (m_CurrentSpeed * LengthPerSpeed * shape.stretch);
    const Vec3 start = m_FromCenter ? m_Position - span / 2.0f : m_Position;
    LayCoins(Arch(start, start + span, shape.height, shape.height), CoinCount());
}

std::string TSCoinCurveData::ConstructJSONString() const {
    return EntryWriter()
        .Value("Position", m_Position)
        .Value("CurrentSpeed", GeneralText(m_CurrentSpeed))
        .Value("MinCoins", std::to_string(m_MinCoins))
        .Value("MaxCoins", std::to_string(m_MaxCoins))
        .Name("JumpType", m_JumpType)
        .Value("FromCenter", m_FromCenter)
        .Text();
}
