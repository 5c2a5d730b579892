/*
 * Lays out the coins of a set, straight or arched, and writes them both as plain points and as the
 * values they came from. Every constructor goes through Init, so a set has its coins before it
 * follows the global settings. The position, curve and offset setters lay the coins out again and
 * call the one handler that fits. The number of coins depends on the global setting as well, so
 * SetCoinNumOffset and a change of the settings share one path, which also rebuilds the meshes.
 */
#include "editor/records/TSCoinSetData.h"

#include "editor/records/EntryText.h"
#include "editor/settings/TSSettings.h"

using JSONParsing::SafeParse;

namespace {

// The sum is made in 64 bits, so a large offset cannot overflow it. The result may be zero or
// negative; only SetCoinNumOffset checks for that.
std::int64_t CoinCount(int offset) {
    return std::int64_t{TSSettings::CoinNumberPerSpawn} + offset;
}

}  // namespace

TSCoinSetData::TSCoinSetData() {
    Init(NewCoinPosition, false, 0, 0, 0, 0);
}

// Takes values but no views, and computes its own coins, so that editing the copy leaves the
// source alone.
TSCoinSetData::TSCoinSetData(const TSCoinSetData& source) : CoinRunData() {
    Init(source.m_Position, source.m_Curved, source.m_LaneXOffset, source.m_LaneYOffset, source.m_LaneZOffset,
         source.m_CoinNumOffset);
}

TSCoinSetData::TSCoinSetData(const Json& node) {
    Init(SafeParse(node, "Position", Vec3(0)), SafeParse(node, "Curved", false), SafeParse(node, "XOffset", 0.0f),
         SafeParse(node, "YOffset", 0.0f), SafeParse(node, "ZOffset", 0.0f), SafeParse(node, "CoinNumOffset", 0));
}

// Stores the coin offset without the check in SetCoinNumOffset. The fields must be set before
// UpdateCoinPositions, which reads them.
void TSCoinSetData::Init(Vec3 pos, bool isCurved, float laneOffset, float yOffset, float zOffset, int coinNumOffset) {
    m_Position = pos;
    m_Curved = isCurved;
    m_LaneXOffset = laneOffset;
    m_LaneYOffset = yOffset;
    m_LaneZOffset = zOffset;
    m_CoinNumOffset = coinNumOffset;
    UpdateCoinPositions();
    FollowGlobalCoinSettings();
}

void TSCoinSetData::SetPosition(Vec3 position) {
    Move(m_Position, position, &TSCoinSetData::OnPositionChanged);
}

void TSCoinSetData::SetCurved(bool curved) {
    Move(m_Curved, curved, &TSCoinSetData::OnCurveChanged);
}

void TSCoinSetData::SetXOffset(float offset) {
    Move(m_LaneXOffset, offset, &TSCoinSetData::OnLaneXOffsetChanged);
}

void TSCoinSetData::SetYOffset(float offset) {
    Move(m_LaneYOffset, offset, &TSCoinSetData::OnLaneYOffsetChanged);
}

void TSCoinSetData::SetZOffset(float offset) {
    Move(m_LaneZOffset, offset, &TSCoinSetData::OnLaneZOffsetChanged);
}

// With a global number of 10, an offset of -9 leaves one coin and is kept, while -10 leaves none
// and is stored as 0. If the field already holds 0, that second call changes nothing and no view
// is told.
void TSCoinSetData::SetCoinNumOffset(int offset) {
    if (Change(m_CoinNumOffset, CoinCount(offset) > 0 ? offset : 0)) OnGlobalCoinSettingsChanged();
}

// The layout comes first because the meshes are rebuilt for the new coins; the views hear of it
// through the position handler, even when the position is the same.
void TSCoinSetData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    RebuildCoinMeshes(SubscribedEditorCoinSets);
    OnPositionChanged();
}

void TSCoinSetData::OnPositionChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataPositionChanged, m_Position);
}

void TSCoinSetData::OnCurveChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataCurveChanged, m_Curved);
}

void TSCoinSetData::OnLaneXOffsetChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataLaneOffsetChanged, m_LaneXOffset);
}

void TSCoinSetData::OnLaneYOffsetChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataYOffsetChanged, m_LaneYOffset);
}

void TSCoinSetData::OnLaneZOffsetChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataZOffsetChanged, m_LaneZOffset);
}

void TSCoinSetData::OnCoinNumOffsetChanged() const {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataCoinNumOffsetChanged, m_CoinNumOffset);
}

// With a global length of 20, a Z offset of 5 and a Y offset of 2, the far end lies 25 ahead and 2
// up. On a curve, a global lift of 3 then gives Arch the lifts 3 and 5, so the Y offset counts for
// the end point and for the second lift.
void TSCoinSetData::UpdateCoinPositions() {
    const Vec3 start = m_Position;
    const Vec3 end = start + Vec3(m_LaneXOffset, m_LaneYOffset, TSSettings::CoinLength + m_LaneZOffset);
    const float lift = TSSettings::CoinHeightCurve;
    LayCoins(m_Curved ? Arch(start, end, lift, lift + m_LaneYOffset) : std::vector{start, end},
             CoinCount(m_CoinNumOffset));
}

// One entry for each coin, without brackets of its own, so that the caller can put several sets
// into one list.
std::string TSCoinSetData::ConstructJSONString() const {
    return JoinEntries(CoinPositions(), JSONParsing::Vec3ToJSON);
}

// The keys are the ones the Json constructor reads; renaming one here alone would make it fall
// back to its default on loading.
std::string TSCoinSetData::ConstructEditorJSONString() const {
    return EntryWriter()
        .Value("Position", m_Position)
        .Value("Curved", m_Curved)
        .Value("XOffset", TwoDecimalText(m_LaneXOffset))
        .Value("YOffset", TwoDecimalText(m_LaneYOffset))
        .Value("ZOffset", TwoDecimalText(m_LaneZOffset))
        .Value("CoinNumOffset", std::to_string(m_CoinNumOffset))
        .Text();
}

// Counts coins, not sets: two sets of 10 and 8 coins give 18.
size_t CoinsOf(const std::vector<std::shared_ptr<TSCoinSetData>>& sets) {
    size_t coins = 0;
    for (const auto& set : sets) coins += set->CoinPositions().size();
    return coins;
}
