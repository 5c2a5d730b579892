#pragma once

#include <array>
#include <string>

#include "editor/gui/TSGUIFloatWidget.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"

/// Three number fields in a row, for a position or a rotation.
class TSGUIVector3Widget {
public:
    /// Raised for each field whose editing ends with a new value.
    Signal<Vec3> OnPositionChanged;

    /// The fields are called "<name> X" and so on.
    explicit TSGUIVector3Widget(std::string name) : m_Name(std::move(name)) {}

    void OnDraw();
    Vec3 Position() const { return m_Position; }
    /// Does not raise the event.
    void SetPosition(Vec3 position);
    void UpdateStrings();
    void SendOnPositionChanged(Vec3 position) { OnPositionChanged.Raise(position); }

private:
    std::string m_Name;
    std::array<TSGUIFloatWidget, 3> m_Widgets{TSGUIFloatWidget("X"), TSGUIFloatWidget("Y"), TSGUIFloatWidget("Z")};
    Vec3 m_Position{0};
};
