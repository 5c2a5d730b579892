/*
 * Holds the state of one obstacle and passes each change on to the views registered in
 * SubscribedObstacles. The public setters all go through the private Set, which pairs a field with
 * the method that announces it. Coin sets are shared objects with views of their own: the obstacle
 * announces that a set came or went, while a change inside a set is announced by the set. Creating
 * and duplicating both end in AddCoinSet, so they keep to the same limit.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/records/TSCoinSetData.h"
#include "world/obstacles/VKObstacleDefinition.h"

/// An obstacle of a tile: its kind and sounds, the two ends of its path, and the coin sets that ride on it. A setter
/// tells the views unless the value is unchanged.
class TSObstacleData {
public:
    using Animation = VKObstacleDefinition::AnimationType;
    using Hit = VKObstacleDefinition::HitSound;
    using Idle = VKObstacleDefinition::IdleSound;

    // The handlers run inside the setter, after the value is stored. All are pure, so a new one
    // has to be implemented by every view.
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnTypeChanged(VKObstacleType type) = 0;
        virtual void OnScaleChanged(float scale) = 0;
        virtual void OnSpeedChanged(float speed) = 0;
        virtual void OnRotationSpeedChanged(float speed) = 0;
        virtual void OnActivationDistanceChanged(float distance) = 0;
        virtual void OnRotationActivationDistanceChanged(float distance) = 0;
        virtual void OnPositionsChanged(Vec3 start, Vec3 end) = 0;
        virtual void OnRotationsChanged(Vec3 start, Vec3 end) = 0;
        virtual void OnAnimationOverrideChanged(Animation value) = 0;
        virtual void OnHitSoundChanged(Hit value) = 0;
        virtual void OnIdleSoundChanged(Idle value) = 0;
        virtual void OnCoinSetCreated(std::shared_ptr<TSCoinSetData> coin) = 0;
        virtual void OnCoinSetRemoved(std::shared_ptr<TSCoinSetData> coin) = 0;
    };

    // Holds plain pointers and does not own the views, so a view must remove itself before it is
    // destroyed.
    Subscribers<Observer> SubscribedObstacles;
    // The limit on coins and the call to the views are in AddCoinSet and RemoveCoinSet; code that
    // changes this vector directly gets neither.
    std::vector<std::shared_ptr<TSCoinSetData>> CoinSetData;

    TSObstacleData() = default;
    /// Without the coin sets, and with the scale and the rotation speed of a new record.
    TSObstacleData(const TSObstacleData& toCopy);
    /// From an element of "Obstacles"; throws a JsonError for an unknown type or a malformed point.
    explicit TSObstacleData(const Json& node);

    VKObstacleType ObsType() const { return m_Type; }
    Hit HitSound() const { return m_HitSound; }
    Idle IdleSound() const { return m_IdleSound; }
    Animation AnimationOverride() const { return m_Animation; }
    float Scale() const { return m_Scale; }
    float Speed() const { return m_Speed; }
    float RotationSpeed() const { return m_RotationSpeed; }
    float ActivationDistance() const { return m_ActivationDistance; }
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    /// Relative to the tile. An obstacle whose two ends are the same stands still.
    Vec3 StartPosition() const { return m_Positions.start; }
    Vec3 EndPosition() const { return m_Positions.end; }
    /// Euler angles.
    Vec3 StartRotation() const { return m_Rotations.start; }
    Vec3 EndRotation() const { return m_Rotations.end; }

    void SetObsType(VKObstacleType type) { Set(m_Type, type, &TSObstacleData::OnTypeChanged); }
    void SetHitSound(Hit sound) { Set(m_HitSound, sound, &TSObstacleData::OnHitSoundChanged); }
    void SetIdleSound(Idle sound) { Set(m_IdleSound, sound, &TSObstacleData::OnIdleSoundChanged); }
    void SetAnimationOverride(Animation value) { Set(m_Animation, value, &TSObstacleData::OnAnimationOverrideChanged); }
    // Floats are compared exactly, so even the smallest difference is stored and announced.
    void SetScale(float scale) { Set(m_Scale, scale, &TSObstacleData::OnScaleChanged); }
    void SetSpeed(float speed) { Set(m_Speed, speed, &TSObstacleData::OnSpeedChanged); }
    void SetRotationSpeed(float speed) { Set(m_RotationSpeed, speed, &TSObstacleData::OnRotationSpeedChanged); }
    void SetActivationDistance(float distance);
    void SetRotationActivationDistance(float distance);
    // A point counts as unchanged when the squared distance is below 1e-10, that is, under 0.00001
    // units. A move of 0.000005 gives 2.5e-11 and is not stored; one of 0.001 gives 1e-6 and is.
    void SetStartPosition(Vec3 position) { Set(m_Positions.start, position, &TSObstacleData::OnPositionsChanged); }
    void SetEndPosition(Vec3 position) { Set(m_Positions.end, position, &TSObstacleData::OnPositionsChanged); }
    void SetStartRotation(Vec3 rotation) { Set(m_Rotations.start, rotation, &TSObstacleData::OnRotationsChanged); }
    void SetEndRotation(Vec3 rotation) { Set(m_Rotations.end, rotation, &TSObstacleData::OnRotationsChanged); }

    // Each tells every view of the value now held.
    void OnTypeChanged() const;
    void OnScaleChanged() const;
    void OnSpeedChanged() const;
    void OnRotationSpeedChanged() const;
    void OnActivationDistanceChanged() const;
    void OnRotationActivationDistanceChanged() const;
    void OnPositionsChanged() const;
    void OnRotationsChanged() const;
    void OnAnimationOverrideChanged() const;
    void OnHitSoundChanged() const;
    void OnIdleSoundChanged() const;

    // The set is complete, with its coins laid out, before AddCoinSet counts them; if it is
    // refused, its last owner goes and it is destroyed.
    void CreateNewCoinSet() { AddCoinSet(std::make_shared<TSCoinSetData>()); }
    // The source may be one of this obstacle's own sets, since the copy is made before the list
    // grows. The copy has no views until one joins it, for example from OnCoinSetCreated.
    void DuplicateCoinSet(const TSCoinSetData& src) { AddCoinSet(std::make_shared<TSCoinSetData>(src)); }
    void RemoveCoinSet(std::shared_ptr<TSCoinSetData> coin);

    std::string ConstructJSONString() const;

private:
    // The zeros matter: ReadEnds returns a default-made pair when there are no nodes, and a new
    // obstacle stands at the tile's origin, unrotated.
    struct Ends {
        Vec3 start{0}, end{0};
    };

    static Ends ReadEnds(const Json& nodes);
    void AddCoinSet(std::shared_ptr<TSCoinSetData> coin);

    // Field and value must have the same type, as T is deduced from both. The method is called
    // only after the store, because it takes the value from the field and not from an argument.
    template <class T>
    void Set(T& field, T value, void (TSObstacleData::*tell)() const) {
        if (Change(field, value)) (this->*tell)();
    }

    // Only a placeholder when reading from a node, where the constructor replaces it or throws.
    VKObstacleType m_Type = VKObstacleType::AVOID1;
    Hit m_HitSound = Hit::DEFAULT;
    Idle m_IdleSound = Idle::DEFAULT;
    // Applies to a new obstacle; one that is read from a node does not use it.
    Animation m_Animation = Animation::HIT_LARGE;
    // The copy constructor leaves out this and the rotation speed, so these initializers also
    // decide what a copy starts with.
    float m_Scale = 1;
    float m_Speed = 1;
    float m_RotationSpeed = 1;
    float m_ActivationDistance = 0;
    float m_RotationActivationDistance = 0;
    // Rotations use the same pair as positions, so both are read by ReadEnds and follow its rules
    // for missing nodes.
    Ends m_Positions, m_Rotations;
};
