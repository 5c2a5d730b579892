#pragma once

#include <string>

#include "editor/records/Subscribers.h"
#include "foundation/text/JSONParsing.h"

/// Where a new coin, coin set or arc starts.
inline const Vec3 NewCoinPosition{0, 0.6f, 0};

/// A single coin on a tile. The documents do not hold these.
class TSCoinData {
public:
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnCoinDataPositionChanged(Vec3 position) = 0;
    };

    Subscribers<Observer> SubscribedEditorCoins;

    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position) {
        if (Change(m_Position, position)) OnPositionChanged();
    }
    void OnPositionChanged() const { SubscribedEditorCoins.Tell(&Observer::OnCoinDataPositionChanged, m_Position); }

    std::string ConstructJSONString() const { return JSONParsing::Vec3ToJSON(m_Position); }

private:
    Vec3 m_Position = NewCoinPosition;
};
