/*
 * Draws a searchable list of shared items with one of them selected, written once as a template
 * and then filled in for tiles and for segments. The drawing pass walks the controller's master
 * lists directly, so row clicks, search edits and buttons do not act at once: each is queued with
 * Defer and takes effect in a later step. The selection is held weakly, so this window does not
 * keep a deleted item alive.
 */
#include "editor/windows/Explorers.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "editor/store/TSDataStore.h"

namespace {

constexpr float SearchFieldWidth = 200;
constexpr int ButtonRows = 2;

}  // namespace

template <class Item>
ExplorerWindow<Item>::ExplorerWindow(std::string title)
    : BaseWindow(std::move(title), BesideToolbox(TSSettings::ExplorerWidth, TSSettings::ExplorerHeight)) {}

template <class Item>
void ExplorerWindow<Item>::Open() {
    // Forgets the selection of an earlier visit, so that the buttons cannot act on it. The search
    // term is kept.
    ClearSelection();
    BaseWindow::Open();
}

template <class Item>
void ExplorerWindow<Item>::_DrawWindow() {
    // The field edits a copy, and the member changes only in the deferred step, so all rows of one
    // pass are filtered by the same term.
    std::string typed = m_SearchTerm;
    EditorGUIWidget::FormRow("Search", SearchFieldWidth, [&] { Gui::TextField("Search", typed); });
    if (typed != m_SearchTerm) m_MainInstance->Defer(*this, [this, typed] { m_SearchTerm = typed; });

    Gui::Scroll(ButtonRows, [this] {
        for (const auto& item : Items()) {
            if (Strings::Contains(NameOf(*item), m_SearchTerm)) DrawRow(item);
        }
    });
    DrawAddButtons();
    if (Gui::Button("Delete", {Gui::Fill, Gui::RowHeight}, TSSettings::ButtonRedStyle)) {
        WithSelected([this](const auto& item) { RequestDeletion(*item); });
    }
}

template <class Item>
void ExplorerWindow<Item>::DrawRow(const std::shared_ptr<Item>& item) {
    Gui::Row([&] {
        DrawRowStart(*item);
        TSUtility::Item(NameOf(*item), item == Selected());
        // The queued click holds its item weakly. If the item is gone when the step runs,
        // Selected() simply gives null.
        TSUtility::CheckLastGUIObjectMouseDown(
            [&] { m_MainInstance->Defer(*this, [this, clicked = std::weak_ptr(item)] { m_Selected = clicked; }); });
    });
}

template <class Item>
void ExplorerWindow<Item>::WithSelected(std::function<void(const std::shared_ptr<Item>&)> action) {
    // Captures the selection as it stands at the press, so a later click does not redirect the
    // action. The lock when the step runs drops the action if nothing was selected or the item has
    // gone, and otherwise keeps the item alive until the action returns.
    m_MainInstance->Defer(*this, [selected = m_Selected, action = std::move(action)] {
        if (const auto item = selected.lock()) action(item);
    });
}

// The template's members are defined in this file, so a further item type used elsewhere needs its
// own line here to link.
template class ExplorerWindow<TSTileData>;
template class ExplorerWindow<TSSegmentInstance>;

const std::vector<std::shared_ptr<TSTileData>>& TileExplorerWindow::Items() const {
    return m_MainInstance->GetMasterTileList();
}

std::string TileExplorerWindow::NameOf(const TSTileData& tile) const {
    return tile.Name;
}

void TileExplorerWindow::DrawAddButtons() {
    const auto pressed = EditorGUIWidget::ButtonPair("Add To Workspace", "Add To Segment");
    if (pressed == 0) WithSelected([this](const auto& tile) { m_MainInstance->AddToWorkspace(tile); });
    if (pressed == 1) WithSelected([this](const auto& tile) { m_MainInstance->AddToSegment(tile); });
}

void TileExplorerWindow::RequestDeletion(const TSTileData& tile) {
    // The flag tells the store that the name is a tile's; the segment window passes false.
    TSDataStore::Instance().Delete(tile.Name, true);
}

const std::vector<std::shared_ptr<TSSegmentInstance>>& SegmentExplorerWindow::Items() const {
    return m_MainInstance->GetMasterSegmentList();
}

std::string SegmentExplorerWindow::NameOf(const TSSegmentInstance& segment) const {
    return segment._GetHeirarchyName();
}

void SegmentExplorerWindow::DrawRowStart(TSSegmentInstance& segment) {
    // Written back at each draw and at once, unlike the window's other controls, which go through
    // Defer.
    segment.SetShouldTest(Gui::Toggle(" Test", segment.ShouldTest(), fmt::format("Test {}", segment.Name())));
}

void SegmentExplorerWindow::DrawAddButtons() {
    if (Gui::Button("Add To Workspace"))
        WithSelected([this](const auto& segment) { m_MainInstance->AddToWorkspace(*segment); });
}

void SegmentExplorerWindow::RequestDeletion(const TSSegmentInstance& segment) {
    TSDataStore::Instance().Delete(segment.Name(), false);
}
