/*
 * Asks for a name, checks it, and uses it to create or rename a tile or a segment. Each dialog's
 * Open passes a first name to Propose, the shared drawing step tests the typed name with IsTaken,
 * and Confirm hands an accepted one to the controller or the level store.
 */
#include "editor/windows/NameDialogs.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "editor/store/TSDataStore.h"

NameDialog::NameDialog(std::string title, std::string buttonText)
    : BaseWindow(std::move(title), Centred(TSSettings::DialogWidth, TSSettings::DialogHeight)),
      m_ButtonText(std::move(buttonText)) {}

void NameDialog::Propose(std::string name) {
    m_NewName = std::move(name);
    // The proposed name is not looked up here, so a rename opens without an error although its own
    // item holds that name.
    m_IsConflicting = false;
    BaseWindow::Open();
}

void NameDialog::_DrawWindow() {
    if (Gui::TextField("Name", m_NewName).changed) m_IsConflicting = IsTaken(m_NewName);
    Gui::Space(Gui::RowHeight / 2);
    // The game skips a tile without a name.
    const char* problem = m_NewName.empty() ? "A name is needed." : m_IsConflicting ? "Name already in use." : "";
    Gui::Row([&] { TSUtility::Label(problem, TSSettings::ErrorColor); });
    Gui::Space(Gui::RowHeight / 2);
    if (!Gui::Button(m_ButtonText)) return;
    // Looked up again at the press, because typing alone refreshes the flag: a proposed name has
    // not been checked yet, and the names in use may have changed. A rename to the unchanged name
    // stops here as long as the item still bears it.
    m_IsConflicting = IsTaken(m_NewName);
    if (m_IsConflicting || m_NewName.empty()) return;
    Confirm(m_NewName);
    _Close();
}

// OriginalName and IsTile must be set beforehand. The first is both the proposal and the name that
// the store renames from; the second decides whether tiles or segments are searched.
void RenameDialog::Open() {
    Propose(OriginalName);
}

bool RenameDialog::IsTaken(const std::string& name) const {
    return IsTile ? m_MainInstance->GetTileByName(name) != nullptr : m_MainInstance->GetSegmentByName(name) != nullptr;
}

void RenameDialog::Confirm(const std::string& name) {
    TSDataStore::Instance().Rename(OriginalName, name, IsTile);
}

void CreateSegmentDialog::Open() {
    Propose(m_MainInstance->NewSegmentName());
}

bool CreateSegmentDialog::IsTaken(const std::string& name) const {
    return m_MainInstance->GetSegmentByName(name) != nullptr;
}

void CreateSegmentDialog::Confirm(const std::string& name) {
    m_MainInstance->CreateNewSegmentInWorkspace(name);
}

void CreateTileDialog::Open() {
    Propose(m_MainInstance->NewTileName());
}

void CreateTileDialog::OpenFor(TSSegmentInstance* segment) {
    // Set before opening, because Confirm reads it later, when the button is pressed. Null
    // replaces an earlier segment.
    SegmentToAddTo = segment;
    Open();
}

bool CreateTileDialog::IsTaken(const std::string& name) const {
    return m_MainInstance->GetTileByName(name) != nullptr;
}

void CreateTileDialog::Confirm(const std::string& name) {
    SegmentToAddTo ? m_MainInstance->CreateNewTileInSegment(*SegmentToAddTo, name)
                   : m_MainInstance->CreateNewTileInWorkspace(name);
}
