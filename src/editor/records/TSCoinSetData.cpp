#include "editor/records/TSCoinSetData.h"

#include "editor/records/EntryText.h"
#include "editor/settings/TSSettings.h"

using JSONParsing::SafeParse;

namespace {

std::int64_t CoinCount(int offset) {
    return std::int64_t{TSSettings::CoinNumberPerSpawn} + offset;
}

}  // namespace

TSCoinSetData::TSCoinSetData() : TSCoinSetData(NewCoinPosition, false, Vec3(0), 0) {}

TSCoinSetData::TSCoinSetData(const TSCoinSetData& source)
    : TSCoinSetData(source.Position(), source.m_Curved, source.m_Offset, source.m_CoinNumOffset) {}

TSCoinSetData::TSCoinSetData(const Json& node)
    : TSCoinSetData(
          SafeParse(node, "Position", Vec3(0)), SafeParse(node, "Curved", false),
          {SafeParse(node, "XOffset", 0.0f), SafeParse(node, "YOffset", 0.0f), SafeParse(node, "ZOffset", 0.0f)},
          SafeParse(node, "CoinNumOffset", 0)) {}

TSCoinSetData::TSCoinSetData(Vec3 position, bool curved, Vec3 offset, int coinNumOffset)
    : CoinRunData(position), m_Curved(curved), m_Offset(offset), m_CoinNumOffset(coinNumOffset) {
    UpdateCoinPositions();
}

void TSCoinSetData::SetCoinNumOffset(int offset) {
    Recount(m_CoinNumOffset, CoinCount(offset) > 0 ? offset : 0);
}

void TSCoinSetData::UpdateCoinPositions() {
    const Vec3 start = Position();
    const Vec3 end = start + (m_Offset + Axis::Forward * TSSettings::CoinLength);
    const float lift = TSSettings::CoinHeightCurve;
    LayCoins(m_Curved ? Arch(start, end, lift, lift + m_Offset.y) : std::vector{start, end},
             CoinCount(m_CoinNumOffset));
}

std::string TSCoinSetData::ConstructJSONString() const {
    return JoinEntries(CoinPositions(), JSONParsing::Vec3ToJSON);
}

std::string TSCoinSetData::ConstructEditorJSONString() const {
    return EntryWriter()
        .Value("Position", Position())
        .Value("Curved", m_Curved)
        .Value("XOffset", TwoDecimalText(m_Offset.x))
        .Value("YOffset", TwoDecimalText(m_Offset.y))
        .Value("ZOffset", TwoDecimalText(m_Offset.z))
        .Value("CoinNumOffset", std::to_string(m_CoinNumOffset))
        .Text();
}
