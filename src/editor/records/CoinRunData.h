#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/records/Subscribers.h"
#include "editor/records/TSCoinData.h"
#include "platform/core/Handle.h"

class SceneObject;

/// What coin sets and arcs share: a run of coins that is laid out again whenever its own values or the global coin
/// settings change.
class CoinRunData : public Tracked {
public:
    /// However many a document or a designer asks for.
    static constexpr int MostCoins = 1000;
    /// One double quote.
    static constexpr std::string_view q = "\"";

    /// What a run asks of a view that shows its coins when their number may change: the view takes its meshes down
    /// and makes one for each coin again.
    struct CoinMeshes {
        virtual ~CoinMeshes() = default;
        virtual bool HasCoinMeshes() const = 0;
        virtual void _RemoveFromScene() = 0;
        virtual void _AddToScene(SceneObject* parentObject, Vec3 position) = 0;
    };

    virtual ~CoinRunData() = default;

    /// Where the run starts, in the space of the tile or obstacle that holds it.
    Vec3 Position() const { return m_Position; }
    /// In the same space.
    const std::vector<Vec3>& CoinPositions() const { return m_CoinPositions; }

    virtual void UpdateCoinPositions() = 0;
    /// Lays the coins out again and rebuilds the views' meshes.
    virtual void OnGlobalCoinSettingsChanged() = 0;

    /// The text between two double quotes.
    static std::string quote(std::string_view text);

protected:
    CoinRunData() = default;

    /// From now on the run answers changes of the global coin settings, once however often it is called.
    void FollowGlobalCoinSettings();

    /// The control points of a curve whose two inner points are raised above the line between its ends.
    static std::vector<Vec3> Arch(Vec3 start, Vec3 end, float firstLift, float secondLift);
    /// Spreads coins from one end of a curve to the other. A lone coin sits at the start.
    void LayCoins(std::span<const Vec3> controlPoints, std::int64_t count);

    /// Every view that shows coins makes them again, for their number may have changed.
    template <class Observer>
    void RebuildCoinMeshes(const Subscribers<Observer>& views) const {
        views.ForEach([this](Observer& view) {
            if (!view.HasCoinMeshes()) return;
            view._RemoveFromScene();
            view._AddToScene(nullptr, m_Position);
        });
    }

    Vec3 m_Position = NewCoinPosition;

private:
    std::vector<Vec3> m_CoinPositions;
};
