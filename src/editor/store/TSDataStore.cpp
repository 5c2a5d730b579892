/*
 * Sends tile and segment changes to the level store and reports the results through signals. The
 * public methods go through Call, which starts Perform on a runner that survives scene changes;
 * Perform sends the request, waits, and passes the outcome to the caller's answer. Without a
 * server Add and Load stop early, while Rename and Delete still go through Perform, which reports
 * success.
 */
#include "editor/store/TSDataStore.h"

#include "editor/store/QLPHPRequest.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "world/documents/TrackDocument.h"

namespace {

constexpr int DefaultTimeoutSeconds = 15;

std::optional<std::string> ApiUrl() {
    return Settings::Url("levelStoreHost", "/fernway/api");
}

std::string KindCode(bool isTile) {
    return isTile ? "1" : "0";
}

/// Up to as many entries as a track document may hold.
void RaiseForEach(const Json& entries, std::string_view kind,
                  const Signal<const std::string&, const std::string&>& loaded) {
    // If the limit were 100, a reply with 103 entries would log 3 as refused and raise the first
    // 100.
    const size_t count = std::min(entries.Keys().size(), TrackDocument::MostEntries);
    if (count < entries.Keys().size()) {
        Log::Error("TSDataStore: the reply's {} {}s after the first {} are refused", entries.Keys().size() - count,
                   kind, count);
    }
    // Keys and items run in parallel: the key is the entry's name, the item at the same index its
    // text.
    for (size_t i = 0; i < count; ++i) loaded.Raise(entries.Keys()[i], entries.Items()[i].AsText());
}

}  // namespace

TSDataStore::AsyncRunner& TSDataStore::AsyncRunner::GetRunner() {
    // Made at the first request, and again should the handle have become empty.
    if (!Runner) {
        Log::Info("MAKE RUNNER");
        SceneObject& object = SceneObject::Create("AsyncRunner");
        object.KeepAcrossScenes();
        Runner = &object.Add<AsyncRunner>();
        Log::Info("RUNNER MADE");
    }
    return *Runner;
}

TSDataStore& TSDataStore::Instance() {
    static TSDataStore store;
    return store;
}

bool TSDataStore::HasServer() {
    return ApiUrl().has_value();
}

void TSDataStore::Add(const std::string& name, const std::string& text, bool isTile) {
    Log::Info("{} {} {}", name, text, isTile ? "True" : "False");
    if (!ApiUrl()) return;
    Log::Info("ADD TIME");
    // The answer runs after Add has returned, so it captures copies of the name and the flag. It
    // raises no signal; the outcome goes only to the log.
    Call("level/add", {{"n", name}, {"d", text}, {"t", KindCode(isTile)}}, [=](QLPHPRequest& request, bool succeeded) {
        if (request.JSONData) Log::Info("DATA THINGY {}", request.WithoutSecret(request.JSONData->Dump()));
        if (succeeded) Log::Info("Successfully updated {}: {}", isTile ? "tile" : "segment", name);
    });
}

void TSDataStore::Rename(const std::string& oldName, const std::string& newName, bool isTile) {
    Call("level/rename", {{"o", oldName}, {"n", newName}, {"t", KindCode(isTile)}},
         [=, this](QLPHPRequest&, bool succeeded) {
             // Raised without a server too, so that listeners can carry out the rename locally.
             if (succeeded) OnRenameSuccess.Raise(oldName, newName, isTile);
         });
}

void TSDataStore::Delete(const std::string& name, bool isTile) {
    Call("level/delete", {{"n", name}, {"t", KindCode(isTile)}}, [=, this](QLPHPRequest&, bool succeeded) {
        if (succeeded) OnDeleteResponse.Raise(name, isTile);
    });
}

void TSDataStore::Load() {
    Log::Info("Load");
    // A Load during another is dropped, not queued.
    if (!ApiUrl() || IsDownloadingNewData) return;
    Log::Info("_Async_Load");
    IsDownloadingNewData = true;
    Call("level/loadAll", {}, [this](QLPHPRequest& request, bool succeeded) {
        if (succeeded && request.JSONData) {
            RaiseForEach((*request.JSONData)["fR"]["t"], "tile", OnTileLoad);
            RaiseForEach((*request.JSONData)["fR"]["s"], "segment", OnSegmentLoad);
        }
        // Cleared after a failure as well, or no later Load would start. Listeners still see it
        // set while the entries arrive.
        IsDownloadingNewData = false;
    });
}

void TSDataStore::DisconnectAll() {
    // This drops every listener, not just the caller's. A request under way still finishes, but
    // its signals then reach nobody.
    OnTileLoad.DisconnectAll();
    OnSegmentLoad.DisconnectAll();
    OnDeleteResponse.DisconnectAll();
    OnRenameSuccess.DisconnectAll();
}

void TSDataStore::Call(std::string function, HttpFields fields, Answer answer) {
    AsyncRunner::GetRunner().StartRoutine(Perform(std::move(function), std::move(fields), std::move(answer)));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// request lives in the routine's frame, and so lasts as long as PerformRequest needs it.
Routine TSDataStore::Perform(std::string function, HttpFields fields, Answer answer) {
    // Read once, so that sending and judging the result agree even if the setting changes during
    // the wait.
    const auto url = ApiUrl();
    const std::string token = Settings::GetString("levelStoreToken");
    // The token stays in the address even for a POST, whose fields go in the form. The function's
    // name is copied, as the warning below needs it.
    QLPHPRequest request(fmt::format("{}?token={}", url.value_or(""), Url::Escape(token)), function);
    request.secret = token;
    // A missing setting gives 15 seconds; 0 or a negative number gives 1.
    request.options.timeoutSeconds =
        static_cast<float>(std::max(Settings::GetInt("levelStoreTimeout", DefaultTimeoutSeconds), 1));
    for (const auto& [key, value] : fields) request.AddKeyValue(key, value);

    ++RequestsInProgress;
    if (url) {
        co_await request.PerformRequest(UsingPOST);
    } else {
        // Keeps the answer on a later frame, as with a server, so callers need not expect it
        // during their own call.
        co_await NextFrame();
    }
    // Lowered before the answer runs, which therefore no longer counts this request.
    --RequestsInProgress;

    const bool succeeded = !url || request.ResponseType == QLPHPRequest::PHPResponseType::success;
    // Without JSONData the request has already logged its failure.
    if (!succeeded && request.JSONData)
        Log::Warning("TSDataStore: {} was refused: {}", function, EnumName(request.ResponseType));
    // Called for failures too; Load relies on that to clear its flag.
    answer(request, succeeded);
}
