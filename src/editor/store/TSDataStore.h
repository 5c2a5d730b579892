#pragma once

#include <functional>
#include <string>

#include "platform/core/Signal.h"
#include "platform/net/Http.h"
#include "platform/scene/Component.h"

class QLPHPRequest;

/// The client of the studio's level store. Results arrive as events on a later frame, and only for a success. Without
/// the setting "levelStoreHost" nothing is sent, and renames and deletions are accepted.
class TSDataStore {
public:
    /// Hosts the requests' routines, so that they outlive a change of scene.
    class AsyncRunner : public Component {
    public:
        static AsyncRunner& GetRunner();

    private:
        static inline Handle<AsyncRunner> Runner;
    };

    static constexpr bool UsingPOST = true;
    static inline bool IsDownloadingNewData = false;
    static inline int RequestsInProgress = 0;

    /// With a name and the text of its entry.
    Signal<const std::string&, const std::string&> OnTileLoad, OnSegmentLoad;
    /// With the name, and whether it is a tile's.
    Signal<const std::string&, bool> OnDeleteResponse;
    /// With the old name, the new one, and whether they are a tile's.
    Signal<const std::string&, const std::string&, bool> OnRenameSuccess;

    static TSDataStore& Instance();
    /// Whether a server has been set; without one there is nothing to download.
    static bool HasServer();

    /// Creates or replaces the entry.
    void Add(const std::string& name, const std::string& text, bool isTile);
    void Rename(const std::string& oldName, const std::string& newName, bool isTile);
    void Delete(const std::string& name, bool isTile);
    /// Fetches every tile and then every segment.
    void Load();
    void DisconnectAll();

private:
    using Answer = std::function<void(QLPHPRequest& request, bool succeeded)>;

    static void Call(std::string function, HttpFields fields, Answer answer);
    static Routine Perform(std::string function, HttpFields fields, Answer answer);
};
