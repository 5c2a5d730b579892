#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "foundation/io/IOUtilities.h"
#include "foundation/scene/Singleton.h"
#include "platform/net/Http.h"

/// A queue that runs web requests one after another, each after a probe for its size, and hands each result to a
/// callback. A request that failed gives an empty result.
class WebRequest : public Singleton<WebRequest> {
public:
    /// A request that has been built, and is sent when its turn comes.
    struct Transfer {
        std::string url;
        std::function<HttpRequest(const std::string& url)> send = [](const std::string& to) { return Http::Get(to); };
        /// None until it is sent.
        std::optional<HttpRequest> reply;
    };
    using SharedTransfer = std::shared_ptr<Transfer>;

    template <class Result>
    using Callback = std::function<void(const std::string& url, const Result& result, bool failed)>;
    using TextCallback = Callback<std::string>;
    using BytesCallback = Callback<Bytes>;
    using TextureCallback = Callback<std::shared_ptr<const Texture>>;

    /// The part of the geo-IP lookup's reply that matters.
    struct GeoData {
        struct Currency {
            std::string symbol;
        } currency;
    };

    static SharedTransfer DownloadData(const std::string& url, TextCallback done) {
        return DownloadData_string(url, std::move(done));
    }
    static SharedTransfer DownloadData(const std::string& url, BytesCallback done) {
        return DownloadData_bytes(url, std::move(done));
    }
    static SharedTransfer DownloadData_string(const std::string& url, TextCallback done) {
        return Queue({url}, std::move(done));
    }
    static SharedTransfer DownloadData_bytes(const std::string& url, BytesCallback done) {
        return Queue({url}, std::move(done));
    }
    /// None, with an error logged, for an address that is not valid.
    static SharedTransfer DownloadImage(const std::string& url, TextureCallback done);
    /// A text or a form is posted; bytes are put.
    static SharedTransfer UploadData(const std::string& url, const std::string& text, TextCallback done);
    static SharedTransfer UploadData(const std::string& url, const HttpFields& form, TextCallback done);
    static SharedTransfer UploadData(const std::string& url, const Bytes& bytes, TextCallback done);
    /// Asks the service that the settings "geoIpHost" and "geoIpKey" name.
    static SharedTransfer GetGeoData(TextCallback done);

    static void DownloadDataAndSaveToLocation(const std::string& url, const std::filesystem::path& path);
    /// Saves a PNG file.
    static void DownloadImageAndSaveToLocation(const std::string& url, const std::filesystem::path& path);

    /// Whether it is an http or https address with a host.
    static bool ValidateURL(std::string_view url);
    /// None when the reply is no picture, or is one that WebPictures refuses. It is decoded here and now; the queue's
    /// own picture downloads are decoded away from the frame.
    static std::shared_ptr<const Texture> PullImageFromRequest(const HttpRequest& request);
    /// "2.00KB"
    static std::string DescribeSize(std::int64_t byteCount);
    /// No cookies are kept.
    static void ClearCookieCache() {}

    /// These queue a request that has been built already.
    void DownloadData(SharedTransfer transfer, TextCallback done) { Enqueue({std::move(transfer), std::move(done)}); }
    void DownloadData(SharedTransfer transfer, BytesCallback done) { Enqueue({std::move(transfer), std::move(done)}); }
    void DownloadImage(SharedTransfer transfer, TextureCallback done) {
        Enqueue({std::move(transfer), std::move(done)});
    }

    /// Both drop the running request. The first goes on with the next one; after the second they stay queued.
    void StartDownloader();
    void StopDownloader();

private:
    struct Request {
        using Action = std::variant<TextCallback, BytesCallback, TextureCallback>;

        SharedTransfer request;
        Action action;
    };

    void Constructor() override { Object().KeepAcrossScenes(); }

    static SharedTransfer Queue(Transfer transfer, Request::Action action);
    void Enqueue(Request request);
    static std::optional<Request> Dequeue();
    Routine Download(Request request, int turn);
    static Routine ProbeSize(std::string url);

    static inline std::mutex m_QueueLock;
    static inline std::deque<Request> requests;
    RoutineHandle Downloader;
    /// Changes at every stop, so that a request can tell that its own callback has taken over the queue.
    int m_Turn = 0;
};
