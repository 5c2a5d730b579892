#pragma once

#include <string>

#include "editor/records/EntryText.h"
#include "editor/records/Subscribers.h"
#include "world/pickups/PortalType.h"
#include "world/pickups/PowerUpType.h"

/// A place where a tile may offer a pickup of one of the kinds in `Kind`.
template <class Kind>
class PickupSlotData {
public:
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnTypeChanged(Kind type) = 0;
        virtual void OnSpawnChanceChanged(float chance) = 0;
        virtual void OnPositionChanged(Vec3 position) = 0;
        virtual void OnUseGlobalSpawnChanged(bool useGlobalChance) = 0;
    };

    Subscribers<Observer> SubscribedViews;

    PickupSlotData() = default;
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

    void SetPowType(Kind type) { Set(m_Type, type, &Observer::OnTypeChanged); }
    void SetSpawnChance(float chance) { Set(m_SpawnChance, chance, &Observer::OnSpawnChanceChanged); }
    void SetPosition(Vec3 position) { Set(m_Position, position, &Observer::OnPositionChanged); }
    void SetUseGlobalChance(bool use) { Set(m_UseGlobalChance, use, &Observer::OnUseGlobalSpawnChanged); }

    std::string ConstructJSONString() const {
        return EntryWriter()
            .Name("type", m_Type)
            .Value("chance", GeneralText(m_SpawnChance))
            .Value("location", m_Position)
            .Value("UseGlobalChance", m_UseGlobalChance)
            .Text();
    }

private:
    template <class T>
    void Set(T& field, T value, void (Observer::*callback)(T)) {
        if (Change(field, value)) SubscribedViews.Tell(callback, value);
    }

    Kind m_Type{};
    float m_SpawnChance = 0;
    Vec3 m_Position{0};
    bool m_UseGlobalChance = false;
};

using TSPowerupData = PickupSlotData<PowerUpType>;
using TSPortalData = PickupSlotData<PortalType>;
