/*
 * Reads an obstacle from its document node, tells its views of changes and writes it back. The
 * constructors fill the fields directly, as there are no views yet; later changes go through Set,
 * which stores the value and then calls the matching On method. Those methods send what the fields
 * hold, so they must run after the store. Coin sets are added and removed here too, with the size
 * of the written coin list checked before a set is taken in.
 */
#include "editor/records/TSObstacleData.h"

#include "editor/records/EntryText.h"
#include "editor/records/TSTileData.h"
#include "platform/core/Log.h"

// The members missing from this list take their initializers, so the copy has no views and no coin
// sets. Copying the vector would copy only the pointers, and both obstacles would then edit the
// same sets.
TSObstacleData::TSObstacleData(const TSObstacleData& toCopy)
    : m_Type(toCopy.m_Type),
      m_HitSound(toCopy.m_HitSound),
      m_IdleSound(toCopy.m_IdleSound),
      m_Animation(toCopy.m_Animation),
      m_Speed(toCopy.m_Speed),
      m_ActivationDistance(toCopy.m_ActivationDistance),
      m_RotationActivationDistance(toCopy.m_RotationActivationDistance),
      m_Positions(toCopy.m_Positions),
      m_Rotations(toCopy.m_Rotations) {}

// An unknown animation falls back to DEFAULT, which differs from the HIT_LARGE of a new obstacle.
// The points are read in the initializers, so a malformed one throws before the type is looked at.
TSObstacleData::TSObstacleData(const Json& node)
    : CoinSetData(ReadRecords<TSCoinSetData>(node["CoinSetData"])),
      m_Animation(ReadMember<Animation>(node["animation"]).value_or(Animation::DEFAULT)),
      m_Speed(node["speed"].AsFloat()),
      m_RotationSpeed(node["rotationSpeed"].AsFloat()),
      m_ActivationDistance(node["activationDistance"].AsFloat()),
      m_RotationActivationDistance(node["rotationActivationDistance"].AsFloat()),
      m_Positions(ReadEnds(node["locationNodes"])),
      m_Rotations(ReadEnds(node["rotationNodes"])) {
    // The type has no fallback: an obstacle without a known one is refused as a whole.
    const auto type = ReadMember<VKObstacleType>(node["type"]);
    if (!type) throw JsonError(fmt::format("{} is not a type of obstacle", node["type"].Dump()));
    m_Type = *type;

    const auto hitSound = ReadMember<Hit>(node["hitSound"]);
    const auto idleSound = ReadMember<Idle>(node["idleSound"]);
    // The sounds are taken as a pair. A known hit sound beside an unknown idle sound is dropped,
    // and both stay DEFAULT.
    if (hitSound && idleSound) {
        m_HitSound = *hitSound;
        m_IdleSound = *idleSound;
    }
}

// No nodes give two ends at zero, a single node serves as both ends, and from three or more only
// the first two are used.
TSObstacleData::Ends TSObstacleData::ReadEnds(const Json& nodes) {
    if (nodes.Size() == 0) return {};
    const auto point = [&](size_t index) { return JSONParsing::JSONToVec3(nodes.Items()[index].AsText()); };
    return {point(0), point(nodes.Size() > 1 ? 1 : 0)};
}

void TSObstacleData::SetActivationDistance(float distance) {
    Set(m_ActivationDistance, distance, &TSObstacleData::OnActivationDistanceChanged);
}

void TSObstacleData::SetRotationActivationDistance(float distance) {
    Set(m_RotationActivationDistance, distance, &TSObstacleData::OnRotationActivationDistanceChanged);
}

void TSObstacleData::OnTypeChanged() const {
    SubscribedObstacles.Tell(&Observer::OnTypeChanged, m_Type);
}

void TSObstacleData::OnScaleChanged() const {
    SubscribedObstacles.Tell(&Observer::OnScaleChanged, m_Scale);
}

void TSObstacleData::OnSpeedChanged() const {
    SubscribedObstacles.Tell(&Observer::OnSpeedChanged, m_Speed);
}

void TSObstacleData::OnRotationSpeedChanged() const {
    SubscribedObstacles.Tell(&Observer::OnRotationSpeedChanged, m_RotationSpeed);
}

void TSObstacleData::OnActivationDistanceChanged() const {
    SubscribedObstacles.Tell(&Observer::OnActivationDistanceChanged, m_ActivationDistance);
}

void TSObstacleData::OnRotationActivationDistanceChanged() const {
    SubscribedObstacles.Tell(&Observer::OnRotationActivationDistanceChanged, m_RotationActivationDistance);
}

// Both ends are sent together, whichever of them changed.
void TSObstacleData::OnPositionsChanged() const {
    SubscribedObstacles.Tell(&Observer::OnPositionsChanged, m_Positions.start, m_Positions.end);
}

void TSObstacleData::OnRotationsChanged() const {
    SubscribedObstacles.Tell(&Observer::OnRotationsChanged, m_Rotations.start, m_Rotations.end);
}

void TSObstacleData::OnAnimationOverrideChanged() const {
    SubscribedObstacles.Tell(&Observer::OnAnimationOverrideChanged, m_Animation);
}

void TSObstacleData::OnHitSoundChanged() const {
    SubscribedObstacles.Tell(&Observer::OnHitSoundChanged, m_HitSound);
}

void TSObstacleData::OnIdleSoundChanged() const {
    SubscribedObstacles.Tell(&Observer::OnIdleSoundChanged, m_IdleSound);
}

// The limit applies to the coins of all sets together: with sets of 10 and 8 coins, a new one of
// 10 is checked as 28. A refused set is logged, the list stays as it was and no view hears of it.
void TSObstacleData::AddCoinSet(std::shared_ptr<TSCoinSetData> coin) {
    const size_t coins = CoinsOf(CoinSetData) + coin->CoinPositions().size();
    if (const auto fault = TSTileData::ListFault(R"(its "CoinLocations")", coins)) {
        return Log::Error("Not added to the obstacle: with it, {}", *fault);
    }
    // Stored before the views are told, so that a view which looks at CoinSetData in its handler
    // finds the set there.
    CoinSetData.push_back(coin);
    SubscribedObstacles.Tell(&Observer::OnCoinSetCreated, coin);
}

// Compares pointers, so an equal copy of a set does not match, and a set that is not in the list
// tells nobody. The parameter is held by value: it keeps the set alive for the handlers after the
// list has let go of it, and stays valid if the caller passed an element of that list.
void TSObstacleData::RemoveCoinSet(std::shared_ptr<TSCoinSetData> coin) {
    if (std::erase(CoinSetData, coin) > 0) SubscribedObstacles.Tell(&Observer::OnCoinSetRemoved, coin);
}

// Each coin set is written twice, as points in CoinLocations and as values in CoinSetData; the
// constructor reads only the second and computes the points again. Both ends are written even when
// equal, so each node list has two entries.
std::string TSObstacleData::ConstructJSONString() const {
    return EntryWriter()
        .Name("type", m_Type)
        .List("locationNodes", std::array{m_Positions.start, m_Positions.end}, JSONParsing::Vec3ToJSON)
        .List("rotationNodes", std::array{m_Rotations.start, m_Rotations.end}, JSONParsing::Vec3ToJSON)
        .List("CoinLocations", CoinSetData, &TSCoinSetData::ConstructJSONString)
        .List("CoinSetData", CoinSetData, &TSCoinSetData::ConstructEditorJSONString)
        .Number("scale", m_Scale)
        .Number("activationDistance", m_ActivationDistance)
        .Number("rotationActivationDistance", m_RotationActivationDistance)
        .Value("wrapMode", "")
        .Number("speed", m_Speed)
        .Number("rotationSpeed", m_RotationSpeed)
        .Name("animation", m_Animation)
        .Name("hitSound", m_HitSound)
        .Name("idleSound", m_IdleSound)
        .Text();
}
