/*
 * Takes the editor into a play test and back. Starting a test records the open documents, dirty
 * flags and workspace in m_KeptWork before the windows are destroyed and the preloader scene
 * loads. Returning loads the editor scene again, and RestoreWork rebuilds the state from that
 * record. During the test, UpdateGrid lets held keys tune the grid step and the testing speed.
 */
#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "editor/store/TSDataStore.h"
#include "editor/windows/BaseWindow.h"
#include "menus/dialogs/MessageBox.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "profile/GameConstants.h"
#include "services/adverts/PluginInterface.h"
#include "world/PlayTest.h"

namespace {

/// Per second that a key is held.
constexpr float GridStepRate = 0.2f, TestingSpeedRate = 0.2f;

}  // namespace

void TSMain::InitPlayTesting() {
    PlayTest::UpdateGrid.ConnectForever(UpdateGrid);
    PlayTest::ReturnToEditor.ConnectForever(ReturnToEditor);
}

void TSMain::StartTest() {
    TSDataStore::Instance().DisconnectAll();
    // Runs before Save, so the dirty flags it records are those from before the temporary save.
    KeepWork();
    PlayTest::IsInTestingMode = true;
    Save(TempFileName);
    BaseWindow::DestroyAllWindows();
    Instance = nullptr;
    Scenes::Load("preloader");
}

void TSMain::ReturnToEditor() {
    // These two outlive the game's scene, and would lie over the editor's.
    if (MessageBox::instance) MessageBox::instance->Object().Destroy();
    if (KelpieAdManager* adverts = PluginInterface::AdsInstance()) adverts->Banner.Hide();

    Scenes::Load("editor");
    PlayTest::IsInTestingMode = false;
    Instance = nullptr;
}

void TSMain::KeepWork() const {
    KeptWork work{.documents = Documents()};
    for (const auto& segment : m_MasterSegments) work.dirtySegments.push_back(segment->IsDirty);
    for (const TSSegmentInstance* segment : m_WorkspaceSegments) {
        // Segments are kept as positions, not pointers, because RestoreWork meets freshly added
        // master segments: the third one is kept as 2. Each workspace segment must therefore be
        // among the master segments.
        const auto held =
            std::ranges::find_if(m_MasterSegments, [=](const auto& each) { return each.get() == segment; });
        work.workspaceSegments.push_back(held - m_MasterSegments.begin());
    }
    for (const auto& tile : m_WorkspaceTiles) work.workspaceTiles.push_back(tile->data);
    m_KeptWork = std::move(work);
}

void TSMain::RestoreWork() {
    // Needs a record from KeepWork, as the optional is read unchecked. The exchange empties it, so
    // each record serves once.
    const KeptWork work = *std::exchange(m_KeptWork, std::nullopt);
    AddDocuments(work.documents);
    // Relies on AddDocuments giving the same segments in the same order as when KeepWork ran,
    // since flags and workspace entries are matched by index alone.
    for (size_t i = 0; i < m_MasterSegments.size(); ++i) m_MasterSegments[i]->IsDirty = work.dirtySegments[i];
    for (const size_t index : work.workspaceSegments) AddToWorkspace(*m_MasterSegments[index]);
    for (const auto& tile : work.workspaceTiles) AddToWorkspace(tile);
}

void TSMain::UpdateGrid() {
    const float dt = Time::Delta();
    // The change is scaled by frame time: half a second of holding one key moves the step by 0.1.
    const float step = TSSettings::Gridstep + TSUtility::KeyAxis(Key::Minus, Key::Equals) * GridStepRate * dt;
    TSSettings::Gridstep =
        Input::IsDown(Key::Backspace) ? TSSettings::GridStepDefault : std::max(step, TSSettings::SmallestGridStep);

    float& speed = PlayTest::TestingSpeed;
    if (Input::IsDown(Key::Comma)) speed = std::max(speed - TestingSpeedRate * dt, GameConstants::MinSpeed);
    if (Input::IsDown(Key::Period)) speed = std::min(speed + TestingSpeedRate * dt, GameConstants::MaxSpeed);
}
