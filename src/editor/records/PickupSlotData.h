#pragma once

#include <string>
#include <string_view>

#include "editor/records/EntryText.h"
#include "editor/records/Subscribers.h"
#include "world/pickups/PortalType.h"
#include "world/pickups/PowerUpType.h"

/// A place where a tile may offer a pickup of one of the kinds in `Kind`. `Record` is the class of the slot, which
/// keeps the list of its views.
template <class Kind, class Record>
class PickupSlotData {
public:
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnTypeChanged(Kind type) = 0;
        virtual void OnSpawnChanceChanged(float chance) = 0;
        virtual void OnPositionChanged(Vec3 position) = 0;
        virtual void OnUseGlobalSpawnChanged(bool useGlobalChance) = 0;
    };

    PickupSlotData() = default;
    /// A copy for the same tile. Like a new slot, it starts without the global chance.
    PickupSlotData(const PickupSlotData& other)
        : m_Type(other.m_Type), m_SpawnChance(other.m_SpawnChance), m_Position(other.m_Position) {}
    PickupSlotData& operator=(const PickupSlotData&) = delete;
    /// From an element of "Powerups" or "Portals"; throws a JsonError unless it has a location.
    explicit PickupSlotData(const Json& node)
        : m_Type(ReadMember<Kind>(node["type"]).value_or(Kind{})),
          m_SpawnChance(node["chance"].AsFloat()),
          m_Position(JSONParsing::JSONToVec3(node["location"].AsText())),
          m_UseGlobalChance(JSONParsing::SafeParse(node, "UseGlobalChance", true)) {}

    Kind PowType() const { return m_Type; }
    /// In percent; it counts only without the global chance.
    float SpawnChance() const { return m_SpawnChance; }
    Vec3 Position() const { return m_Position; }
    bool UseGlobalChance() const { return m_UseGlobalChance; }

    void SetPowType(Kind type) { Set(m_Type, type, &PickupSlotData::OnTypeChanged); }
    void SetSpawnChance(float chance) { Set(m_SpawnChance, chance, &PickupSlotData::OnSpawnChanceChanged); }
    void SetPosition(Vec3 position) { Set(m_Position, position, &PickupSlotData::OnPositionChanged); }
    void SetUseGlobalChance(bool use) { Set(m_UseGlobalChance, use, &PickupSlotData::OnUseGlobalSpawnChanged); }

    // Each tells every view of the value now held.
    void OnTypeChanged() const { Views().Tell(&Observer::OnTypeChanged, m_Type); }
    void OnSpawnChanceChanged() const { Views().Tell(&Observer::OnSpawnChanceChanged, m_SpawnChance); }
    void OnPositionChanged() const { Views().Tell(&Observer::OnPositionChanged, m_Position); }
    void OnUseGlobalSpawnChanged() const { Views().Tell(&Observer::OnUseGlobalSpawnChanged, m_UseGlobalChance); }

    std::string ConstructJSONString() const {
        return EntryWriter()
            .Name("type", m_Type)
            .Value("chance", GeneralText(m_SpawnChance))
            .Value("location", m_Position)
            .Value("UseGlobalChance", m_UseGlobalChance)
            .Text();
    }

private:
    const Subscribers<Observer>& Views() const { return static_cast<const Record&>(*this).ViewList(); }

    template <class T>
    void Set(T& field, T value, void (PickupSlotData::*tell)() const) {
        if (Change(field, value)) (this->*tell)();
    }

    Kind m_Type{};
    float m_SpawnChance = 0;
    Vec3 m_Position{0};
    bool m_UseGlobalChance = false;
};

/// Where a tile may offer a power-up.
class TSPowerupData final : public PickupSlotData<PowerUpType, TSPowerupData> {
public:
    using PickupSlotData::PickupSlotData;

    Subscribers<Observer> SubscribedPowerups;

    const ::Subscribers<Observer>& ViewList() const { return SubscribedPowerups; }
    ::Subscribers<Observer>& ViewList() { return SubscribedPowerups; }
};

/// Where a tile may offer a portal to another world.
class TSPortalData final : public PickupSlotData<PortalType, TSPortalData> {
public:
    using PickupSlotData::PickupSlotData;

    Subscribers<Observer> SubscribedPortals;

    const ::Subscribers<Observer>& ViewList() const { return SubscribedPortals; }
    ::Subscribers<Observer>& ViewList() { return SubscribedPortals; }
};
