/*
 * Queues web requests and runs them one at a time in a routine. The static entry points build a
 * Transfer and pass it to Queue, and Enqueue starts the downloader when none is running. Download
 * then probes the size, sends the request, waits, decodes a picture if one is wanted, delivers the
 * result and starts the next. The list of waiting requests is guarded by a lock, and a turn number
 * decides whether a finished request may go on with the queue.
 */
#include "foundation/io/WebRequest.h"

#include "platform/core/Strings.h"
#include "platform/net/Url.h"
#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/storage/Settings.h"

namespace {

/// From a reply that arrived; `error` says why it gives no result.
void Convert(const HttpRequest& reply, const WebPictures::Result&, std::string& text, std::string&) {
    text = reply.Body();
}
void Convert(const HttpRequest& reply, const WebPictures::Result&, Bytes& bytes, std::string&) {
    bytes.assign(reply.Body().begin(), reply.Body().end());
}
/// A picture has been decoded by then, away from the frame.
void Convert(const HttpRequest&, const WebPictures::Result& decoded, std::shared_ptr<const Texture>& texture,
             std::string& error) {
    // Setting `error` here turns a reply that arrived without a usable picture into a failure for
    // the callback.
    texture = decoded.picture;
    if (!texture) error = fmt::format("the reply is not a picture, as {}", decoded.error);
}

// The overload of Convert is chosen by the callback's result type. It runs only when the reply has
// no error; otherwise the callback gets a default result and `failed` set. Without a callback
// nothing is converted or logged.
template <class Result>
void Deliver(const WebRequest::Callback<Result>& done, const std::string& url, const HttpRequest& reply,
             const WebPictures::Result& decoded) {
    if (!done) return;
    Result result;
    std::string error = reply.Error();
    if (error.empty()) Convert(reply, decoded, result, error);
    if (!error.empty()) FileLogger::LogErrorToFile("Web request failed @\"{0}\"\n{1}", Url::ForLog(url), error);
    Guard([&] { done(url, result, !error.empty()); });
}

}  // namespace

WebRequest::SharedTransfer WebRequest::DownloadImage(const std::string& url, TextureCallback done) {
    if (ValidateURL(url)) return Queue({url}, std::move(done));
    Log::Error("Url not valid!");
    return nullptr;
}

WebRequest::SharedTransfer WebRequest::UploadData(const std::string& url, const std::string& text, TextCallback done) {
    // The text is captured by value, because the request is sent only when its turn comes, when
    // the caller's string may be gone. The form and the bytes below are copied for the same
    // reason.
    const auto send = [text](const std::string& to) {
        return Http::Post(to, Url::EscapeFormValue(text),
                          {.headers = {{"Content-Type", "application/x-www-form-urlencoded"}}});
    };
    return Queue({url, send}, std::move(done));
}

WebRequest::SharedTransfer WebRequest::UploadData(const std::string& url, const HttpFields& form, TextCallback done) {
    return Queue({url, [form](const std::string& to) { return Http::PostForm(to, form); }}, std::move(done));
}

WebRequest::SharedTransfer WebRequest::UploadData(const std::string& url, const Bytes& bytes, TextCallback done) {
    const std::string body(bytes.begin(), bytes.end());
    return Queue({url, [body](const std::string& to) { return Http::Put(to, body); }}, std::move(done));
}

WebRequest::SharedTransfer WebRequest::GetGeoData(TextCallback done) {
    const auto url =
        Settings::Url("geoIpHost", fmt::format("/?api-key={}", Url::Escape(Settings::GetString("geoIpKey"))));
    const auto send = [](const std::string& to) { return Http::Get(to, {.headers = {{"Cookie", ""}}}); };
    return Queue({url.value_or(""), send}, std::move(done));
}

void WebRequest::DownloadDataAndSaveToLocation(const std::string& url, const std::filesystem::path& path) {
    if (!ValidateURL(url)) return;
    DownloadData_bytes(url, [path](const std::string&, const Bytes& bytes, bool) {
        // Empty data, as after a failure, writes nothing, so an existing file is not overwritten
        // with it.
        if (!bytes.empty()) IOUtilities::CreateDataAtPath(path, bytes, true);
    });
}

void WebRequest::DownloadImageAndSaveToLocation(const std::string& url, const std::filesystem::path& path) {
    if (!ValidateURL(url)) return;
    DownloadImage(url, [path](const std::string&, const std::shared_ptr<const Texture>& texture, bool) {
        // The queue is looked up again on delivery, as it may no longer exist by then; without it
        // the picture is not stored.
        WebRequest* queue = Instance();
        if (texture && queue) queue->StartRoutine(WebPictures::Store(path, texture));
    });
}

bool WebRequest::ValidateURL(std::string_view url) {
    if (!Url::IsWeb(url)) return false;
    const std::string_view rest = url.substr(url.find("//") + 2);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && !Strings::Contains(host, " ");
}

std::shared_ptr<const Texture> WebRequest::PullImageFromRequest(const HttpRequest& request) {
    std::string error;
    return WebPictures::Decode(request.Body(), {}, error);
}

std::string WebRequest::DescribeSize(std::int64_t byteCount) {
    constexpr std::array Units{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (byteCount <= 0) return "0";
    auto size = static_cast<double>(byteCount);
    size_t unit = 0;
    // Exactly 1024 stays "1024.00B", and 2048 becomes "2.00KB". The largest 64-bit count is 8 EB
    // after six divisions, so `unit` never passes the end of the table.
    for (; size > 1024; ++unit) size /= 1024;
    return fmt::format("{:.2f}{}", size, Units[unit]);
}

WebRequest::SharedTransfer WebRequest::Queue(Transfer transfer, Request::Action action) {
    const auto shared = std::make_shared<Transfer>(std::move(transfer));
    // Without an instance the transfer is still returned, but it is not queued and its `reply`
    // stays empty.
    if (WebRequest* queue = Instance()) queue->Enqueue({shared, std::move(action)});
    return shared;
}

void WebRequest::Enqueue(Request request) {
    {
        // The lock must be released before StartDownloader, which takes it again in Dequeue; a
        // std::mutex cannot be locked twice by one thread.
        const std::lock_guard lock(m_QueueLock);
        requests.push_back(std::move(request));
    }
    if (!Downloader.IsRunning()) StartDownloader();
}

std::optional<WebRequest::Request> WebRequest::Dequeue() {
    const std::lock_guard lock(m_QueueLock);
    if (requests.empty()) return std::nullopt;
    Request first = std::move(requests.front());
    requests.pop_front();
    return first;
}

void WebRequest::StartDownloader() {
    // Stopping first ensures that one routine at most works on the queue, and raises the turn that
    // the new one receives. With an empty queue the handle stays empty.
    StopDownloader();
    if (auto request = Dequeue()) Downloader = StartRoutine(Download(std::move(*request), m_Turn));
}

void WebRequest::StopDownloader() {
    std::exchange(Downloader, {}).Stop();
    ++m_Turn;
}

Routine WebRequest::Download(Request request, int turn) {
    // The request is a parameter by value and lives in the coroutine's frame, so this reference
    // holds across the waits.
    Transfer& transfer = *request.request;
    co_await ProbeSize(transfer.url);
    transfer.reply = transfer.send(transfer.url);
    co_await transfer.reply->Finished();
    // Stays empty for texts and bytes, whose conversions ignore it, and for failed replies, which
    // are not converted.
    const auto decoded = std::make_shared<WebPictures::Result>();
    if (std::holds_alternative<TextureCallback>(request.action) && transfer.reply->Succeeded())
        co_await WebPictures::Decode(transfer.reply->Body(), {}, decoded);
    std::visit([&](const auto& done) { Deliver(done, transfer.url, *transfer.reply, *decoded); }, request.action);
    // A callback may itself have restarted or stopped the queue. If this request ran in turn 4 and
    // the callback made it 5, starting again here would drop the new request or undo the stop.
    if (turn == m_Turn) StartDownloader();
}

// The size is only logged. A failed probe does not hold back the request itself, and a missing or
// unreadable length is shown as "0".
Routine WebRequest::ProbeSize(std::string url) {
    const HttpRequest probe = Http::Head(url);
    co_await probe.Finished();
    if (probe.Succeeded()) {
        const std::int64_t size = Strings::ParseLong(probe.Header("Content-Length")).value_or(0);
        EditorDebug::Log("data @\"{0}\" size: {1}", Url::ForLog(url), DescribeSize(size));
    } else {
        EditorDebug::LogError("Error retrieving size of data @\"{0}\"\n{1}", Url::ForLog(url), probe.Error());
    }
}
