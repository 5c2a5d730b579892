#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/documents/TrackDocuments.h"
#include "editor/main/EditorCamera.h"
#include "editor/settings/TSLog.h"
#include "editor/views/TSSegmentInstance.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

class FernwayRunEnvironment;
class TSSelectableObject;

/// The track editor's controller. It owns every tile and segment, the workspace (those that are in the scene) and the
/// selection, and it hands the documents to the game for a play test. The test's values are in PlayTest.
class TSMain : public Component {
public:
    /// Documents under this base stay in memory, for the play test.
    static constexpr const char* TempFileName = "tempeditorfile";
    /// This base stands for the two files in the tracks folder.
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
    /// The views of tiles that the level store's segments may make in one reply, several times what the shipped track
    /// makes, so that no reply can stall the editor. The segments after are refused.
    static constexpr size_t MostViewsFromOneReply = 40000;

    static inline Handle<TSMain> Instance;
    static inline std::deque<TSLog> DebugLogs;
    static inline bool IsIncrementingSpeed = false;

    /// The worlds offered for a play test, in the order of enCellTheme.
    std::vector<FernwayRunEnvironment*> environments;
    /// Run by the next frame step, the last one first.
    std::vector<std::function<void()>> PendingGUIOperations;
    bool RequiresRefresh = false;
    bool HasInteractedWithGUILastFrame = false;

    /// Makes the scene: a camera and the controller.
    static void Assemble();

    /// Queues an operation, which is dropped if its owner goes first.
    void Defer(const Tracked& owner, std::function<void()> operation);
    void Defer(void (TSMain::*operation)()) { Defer(*this, std::bind_front(operation, this)); }

    // Selection. A view that is destroyed leaves it by itself.
    /// In the order they were selected.
    std::vector<TSBaseInstance*> Selection() const;
    bool IsObjectSelected(const TSBaseInstance& view) const;
    /// With Control or Command held, the view joins or leaves the selection.
    void SetSelectedHeirarchyObject(TSBaseInstance& view);
    void UnselectObjectIfSelected(TSBaseInstance& view);
    void UnselectAllObjects();
    void ScheduleSelectHeirarchyObject(TSSelectableObject& selector);
    void SetCameraTarget(Vec3 position) { m_Camera.SetCameraTarget(position); }

    // Tiles and segments
    const std::vector<std::shared_ptr<TSSegmentInstance>>& GetMasterSegmentList() const { return m_MasterSegments; }
    const std::vector<std::shared_ptr<TSTileData>>& GetMasterTileList() const { return m_MasterTiles; }
    std::shared_ptr<TSTileData> GetTileByName(std::string_view name) const;
    TSSegmentInstance* GetSegmentByName(std::string_view name) const;
    std::string NewSegmentName() const;
    std::string NewTileName() const;

    TSSegmentInstance& CreateNewSegment(const std::string& name);
    TSSegmentInstance& CreateNewSegment() { return CreateNewSegment(NewSegmentName()); }
    /// These three make nothing, with an error in the log, where the track or the segment is as full as the game takes.
    void CreateNewSegmentInWorkspace(const std::string& name);
    /// A view of the new tile, not yet placed.
    std::unique_ptr<TSTileInstance> CreateNewTile(const std::string& name);
    std::unique_ptr<TSTileInstance> CreateNewTile() { return CreateNewTile(NewTileName()); }
    void CreateNewTileInWorkspace(const std::string& name);
    void CreateNewTileInSegment(TSSegmentInstance& segment, const std::string& name);
    /// Does nothing unless the selection is one segment.
    void AddToSegment(const std::shared_ptr<TSTileData>& tile);
    static void AddNewTileWithDataToSegment(const std::shared_ptr<TSTileData>& tile, TSSegmentInstance& segment);
    void DeleteSegment(TSSegmentInstance* segment);
    /// Also takes it out of every segment.
    void DeleteTile(std::shared_ptr<TSTileData> tile);
    /// False, with an error in the log, when a tile holds a list longer than the game takes, as a change of the coin
    /// sets' numbers may make one; the change is then undone.
    bool AreTilesWithinTheGame() const;

    // Workspace. What is added is selected.
    void AddToWorkspace(TSSegmentInstance& segment);
    void AddToWorkspace(std::unique_ptr<TSTileInstance> tile);
    void AddToWorkspace(const std::shared_ptr<TSTileData>& tile) {
        AddToWorkspace(std::make_unique<TSTileInstance>(tile));
    }
    void RemoveFromWorkspace(TSSegmentInstance& segment);
    /// Destroys the view.
    void RemoveFromWorkspace(TSTileInstance& tile);

    // Documents
    /// With `saveOnline`, what has changed also goes to the level store.
    void Save(const std::string& base, bool saveOnline = false);
    static void SaveForStandaloneBuild();
    /// From the level store and the tracks folder.
    void Load();
    /// Adds the tiles and segments whose names are new, or nothing at all if a document has a fault. The names after
    /// those that fill the track are refused, with an error in the log.
    void Load(const std::string& base);
    /// Both ignore a known name, and throw a JsonError for a faulty entry.
    void ParseTile(const Json& node);
    void ParseSegment(const std::string& name, const Json& node);
    void ParseSegment(const Json& node) { ParseSegment("", node); }

    // Play test
    void StartTest();
    static void ReturnToEditor();
    /// Reads the keys for the grid's step and the test's speed.
    static void UpdateGrid();

    static void DebugLogCallback(const std::string& text, const std::string& stackTrace, LogType kind);

private:
    /// The editor's work while the game has the stage.
    struct KeptWork {
        TrackDocuments documents;
        std::vector<bool> dirtySegments;
        std::vector<size_t> workspaceSegments;
        std::vector<std::shared_ptr<TSTileData>> workspaceTiles;
    };

    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;
    void LateStep() override;
    void OnDestroyed() override;
    void DrawOverlays();
    static void InitDebugLogging();
    static void InitPlayTesting();

    void RunPendingOperations();
    void UpdateCamera();
    void FollowScreenSize();
    void PickInScene();
    /// Unselects the view and everything below it.
    void UnselectWithin(const TSBaseInstance& view);
    void RefreshWorkspace();

    /// In a play test, only with the segments that are ticked for it.
    TrackDocuments Documents() const;
    /// False when names were refused, as the track held as many as a document may.
    bool AddDocuments(const TrackDocuments& documents);
    void AddSegment(const SegmentEntry& entry);
    void UploadChanges();
    void SaveToFiles(const TrackTexts& texts);
    void KeepWork() const;
    void RestoreWork();

    void OnTileLoad(const std::string& name, const std::string& text);
    void OnSegmentLoad(const std::string& name, const std::string& text);
    void Receive(const std::string& name, const std::string& text, const std::function<void(const Json&)>& parse);
    /// Throws a TrackError when the track holds as many entries of this kind as a document may.
    static void CheckRoom(size_t held, std::string_view kind);
    /// False, with an error in the log, where CheckRoom throws.
    static bool HasRoom(size_t held, std::string_view kind);
    /// Throws a TrackError when the store's reply would make more views than it may.
    void ChargeForViews(size_t views);
    void OnRenameSuccess(const std::string& oldName, const std::string& newName, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);

    void DrawDesktop();
    /// Stands in for the panels on a screen that is too narrow for them, such as a phone's.
    void DrawLivePanel();
    /// Both return whether the pointer is over the panel.
    bool DrawToolbox();
    bool DrawHierarchy();
    void DrawInspectorWindow(TSBaseInstance* view);
    void DrawStatus();
    void DrawPolyCountWarning();

    static inline std::optional<KeptWork> m_KeptWork;
    /// The files in the tracks folder could not be loaded, so saving would destroy what they hold.
    static inline bool m_FilesFailedToLoad = false;

    std::vector<std::shared_ptr<TSSegmentInstance>> m_MasterSegments;
    std::vector<std::shared_ptr<TSTileData>> m_MasterTiles;
    std::vector<TSSegmentInstance*> m_WorkspaceSegments;
    ChildViews<TSTileInstance> m_WorkspaceTiles;
    std::vector<Handle<TSBaseInstance>> m_SelectedHierarchyObjects;
    Handle<TSSelectableObject> m_ScheduledSelectableObj;
    EditorCamera m_Camera;
    Vec2 m_ScreenSize{0};
    /// When something last came from the level store.
    std::optional<DateTime> m_LastUpdateTime;
    /// What the store's last reply has made, and in which frame it came.
    size_t m_ViewsFromReply = 0;
    int m_ReplyFrame = -1;
    /// How the last load or save went.
    TSLog m_Notice;
};
