#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class TSMain;

/// A floating window of the editor, dragged by its title. There is at most one of each type.
class BaseWindow : public Tracked {
public:
    static constexpr float CloseButtonWidth = 20;
    static constexpr float CloseButtonHeight = 20;

    virtual ~BaseWindow() = default;

    /// Makes the window, closed, when there is none yet.
    template <class T>
    static T& GetWindow() {
        for (const auto& window : m_Windows) {
            if (auto* found = dynamic_cast<T*>(window.get())) return *found;
        }
        return static_cast<T&>(*m_Windows.emplace_back(std::make_unique<T>()));
    }
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows() { m_Windows.clear(); }
    static void RemoveWindowFromList(const BaseWindow& window);

    /// Also raises it, and brings it back if it was dragged out of reach.
    virtual void Open();
    /// Takes effect in the controller's next step.
    void _Close();
    bool IsOpen() const { return m_IsOpen; }
    Rect WindowRect() const { return m_WindowRect; }

protected:
    BaseWindow(std::string name, Rect rect);

    static Rect Centred(float width, float height);
    /// With its foot on the middle of the screen.
    static Rect AboveMiddle(float width, float height);
    /// At the foot of the screen.
    static Rect BesideToolbox(float width, float height);

    /// What lies below the title.
    virtual void _DrawWindow() = 0;
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}

    Handle<TSMain> m_MainInstance;

private:
    void Draw();

    static inline std::vector<std::unique_ptr<BaseWindow>> m_Windows;

    std::string m_WindowName;
    Rect m_WindowRect;
    bool m_IsOpen = false;
    bool m_WasJustOpened = false;
};
