/*
 * Keeps the editor's windows in one shared list and draws those that are open. A window is made
 * closed on first request, and closing it merely hides it, so the next Open finds it where it was
 * unless that place is out of reach. Each draw handles the drag and the close button before the
 * window's own contents.
 */
#include "editor/windows/BaseWindow.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "platform/device/Screen.h"

namespace {

constexpr float CloseButtonMargin = 5;
constexpr float DragAreaHeight = 28;
/// A window with less than this on the screen counts as lost.
constexpr float LeastOnScreen = 10;

}  // namespace

BaseWindow::BaseWindow(std::string name, Rect rect)
    : m_MainInstance(TSMain::Instance), m_WindowName(std::move(name)), m_WindowRect(rect) {}

Rect BaseWindow::Centred(float width, float height) {
    // Rounded down, so that windows of even size start on whole pixels.
    const Vec2 middle = glm::floor(Screen::Size() / 2.0f);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Rect BaseWindow::AboveMiddle(float width, float height) {
    const Rect centred = Centred(width, height);
    return {centred.x, centred.y - height / 2, width, height};
}

Rect BaseWindow::BesideToolbox(float width, float height) {
    return {TSSettings::ToolboxWidth, Screen::Size().y - height, width, height};
}

void BaseWindow::DrawAllWindows() {
    // By index: drawing one window can make another.
    for (size_t i = 0; i < m_Windows.size(); ++i) m_Windows[i]->Draw();
}

void BaseWindow::ReportResolutionChange() {
    for (const auto& window : m_Windows) window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    for (const auto& window : m_Windows) window->OnRequiresRefresh();
}

void BaseWindow::RemoveWindowFromList(const BaseWindow& window) {
    // The list owns its windows, so this destroys the window and leaves the caller's reference
    // dangling.
    std::erase_if(m_Windows, [target = &window](const auto& listed) { return listed.get() == target; });
}

void BaseWindow::Open() {
    m_IsOpen = m_WasJustOpened = true;
    const Vec2 screen = Screen::Size();
    Rect& rect = m_WindowRect;
    if (rect.x < -rect.width) rect.x = 0;
    // On a screen 1000 wide, a window 300 wide at x 995 is past the limit of 990 and moves to 700,
    // wholly in view.
    if (rect.x >= screen.x - LeastOnScreen) rect.x = screen.x - rect.width;
    if (rect.y < 0) rect.y = 0;
    if (rect.y >= screen.y - LeastOnScreen) rect.y = screen.y - rect.height;
}

void BaseWindow::_Close() {
    m_MainInstance->Defer(*this, [this] { m_IsOpen = false; });
}

void BaseWindow::Draw() {
    if (!m_IsOpen) return;
    Gui::Area(m_WindowName, m_WindowRect, Gui::Look::Window, [this] {
        // Raises the window in its first draw after Open only, so it does not cover others on
        // every frame.
        if (std::exchange(m_WasJustOpened, false)) Gui::BringToFront();
        // The drag area ends where the close button begins: a width of 300 gives 275.
        const float closeX = m_WindowRect.width - CloseButtonWidth - CloseButtonMargin;
        m_WindowRect = TSUtility::Add(m_WindowRect, Gui::DragArea({0, 0, closeX, DragAreaHeight}));
        if (Gui::ButtonAt({closeX, CloseButtonMargin, CloseButtonWidth, CloseButtonHeight}, "X")) _Close();
        _DrawWindow();
    });
}
