/*
 * Runs HTTP transfers on the calling thread through one curl multi handle. Http::Send creates a
 * Transfer, starts it or fails it at once, and lists it in `pending`. MoveTransfers lets curl
 * work, passes each finished transfer to Complete and then settles the list, which is where `done`
 * gets set. Even a refused request is therefore not done when Send returns, and nothing moves on
 * unless Poll or WaitFor is called.
 */
#include "platform/net/Http.h"

#include <chrono>
#include <map>
#include <thread>

#include <curl/curl.h>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"

namespace {

constexpr long MostRedirects = 5;
constexpr const char* Protocols = "http,https";

/// Set by a test that runs a server of its own; empty for the system's authorities.
std::string trustedAuthority;

/// A request that started on https never goes on in the clear, where a form sent again could be read on the way.
const char* RedirectProtocols(const std::string& url) {
    return Url::IsSecure(url) ? "https" : Protocols;
}

/// Every transfer keeps a share of it, so that it is the last to go when the program ends.
const std::shared_ptr<CURLM>& Multi() {
    static const std::shared_ptr<CURLM> multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return std::shared_ptr<CURLM>(curl_multi_init(), curl_multi_cleanup);
    }();
    return multi;
}

bool HasLineBreak(const HttpFields::value_type& header) {
    // A line break would end the header early and make the rest a header of its own.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// Why a request may not be sent; empty when it may.
std::string_view Refusal(const std::string& url, const HttpOptions& options) {
    if (url.empty()) return "no host is set";
    // curl reads the address as a C string, so it would stop at a null character and fetch
    // something other than what was checked.
    if (!Url::IsWeb(url) || url.find('\0') != std::string::npos) return "only http and https addresses are fetched";
    if (std::ranges::any_of(options.headers, HasLineBreak)) return "a header holds a line break";
    return Reachability::IsOnline() ? "" : "the device is offline";
}

}  // namespace

// The state of one request. Once Send has returned, `m_Easy` is set exactly while curl is at work;
// when it is null the outcome is fixed and waits for Settle. Copying is off because curl holds the
// object's address.
class HttpRequest::Transfer {
public:
    /// Those that are not done yet.
    static inline std::vector<std::weak_ptr<Transfer>> pending;

    bool done = false;
    int status = 0;
    std::string error, body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;

    Transfer(const char* method, const std::string& url, const HttpOptions& options)
        : m_Description(fmt::format("{} {}", method, Url::ForLog(url))), m_SizeLimit(options.sizeLimit) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Release(); }

    void Start(const char* method, const std::string& url, const std::string* content, const HttpOptions& options) {
        m_Multi = Multi();
        m_Easy.reset(curl_easy_init());
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
        if (!trustedAuthority.empty()) {
            curl_blob authority{trustedAuthority.data(), trustedAuthority.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &authority);
        }
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        // To curl a timeout of zero means no limit, so 0.0004 seconds, which rounds to 0, becomes
        // one millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(options.timeoutSeconds * 1000)));
        // Keeps curl from using signals for its timeouts, which go badly with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name look-up.
        Set(CURLOPT_USERAGENT, "marigold-run");
        // Lets MoveTransfers find the Transfer again from curl's handle.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, ReceiveBody);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, ReceiveHeader);
        SetMethod(method, content);
        SetHeaders(options.headers);
        if (curl_multi_add_handle(m_Multi.get(), m_Easy.get()) != CURLM_OK) Fail("the request could not be started");
    }

    // Leaves `done` alone, which Settle sets later. It also works before Start, when there is no
    // handle to release.
    void Fail(std::string_view reason) {
        error = reason;
        Release();
    }

    void Complete(CURLcode result) {
        long code = 0;
        // Must be read before Release frees the handle. The code stays 0 when no reply came.
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
        if (result != CURLE_OK) {
            body.clear();
            // A callback that refuses bytes shows up in curl as a mere write error; the count
            // tells that size was the reason.
            return Fail(m_Received > m_SizeLimit ? "the reply is too large" : curl_easy_strerror(result));
        }
        // 204 / 100 is 2 and passes, 404 / 100 is 4 and fails. The body is kept here, unlike
        // above, so the server's explanation can be read.
        if (status / 100 != 2) return Fail(fmt::format("the server answered {}", status));
        Release();
    }

    /// Makes the outcome known, once there is one.
    bool Settle() {
        done = m_Easy == nullptr;
        // Logged once, because MoveTransfers drops a transfer from `pending` as soon as this
        // returns true.
        if (done && !error.empty()) Log::Warning("Http: {} failed: {}", m_Description, error);
        return done;
    }

private:
    static size_t ReceiveBody(char* bytes, size_t, size_t count, Transfer* self) {
        // Taking fewer bytes than were offered makes curl break off the transfer. The unnamed size
        // parameter is 1 by curl's contract.
        if (!self->HasRoomFor(count)) return 0;
        self->body.append(bytes, count);
        return count;
    }

    static size_t ReceiveHeader(char* bytes, size_t, size_t count, Transfer* self) {
        if (!self->HasRoomFor(count)) return 0;
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            self->headers.clear();  // They were those of a redirect.
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // A header that comes twice keeps its last value.
            self->headers[Strings::ToLower(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
        }
        return count;
    }

    // Headers and body share one count, redirects included. Refused bytes are added as well: with
    // a limit of 100, 60 and then 50 leave 110, by which Complete recognises the cause.
    bool HasRoomFor(size_t count) { return (m_Received += count) <= m_SizeLimit; }

    // curl_easy_setopt is variadic and reads the value as the type the option asks for, so numbers
    // must arrive as long or curl_off_t; a plain 1 would be an int.
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_Easy.get(), option, value); }

    void SetMethod(std::string_view method, const std::string* content) {
        if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        if (method == "PUT") Set(CURLOPT_CUSTOMREQUEST, "PUT");
        if (!content) return;
        // The size has to be set before the content: curl copies at once and would otherwise stop
        // at the first null byte. Setting the content also makes the request a POST, so that
        // method needs no line of its own.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content->size()));
        Set(CURLOPT_COPYPOSTFIELDS, content->data());
    }

    void SetHeaders(const HttpFields& fields) {
        for (const auto& [name, value] : fields) {
            // "Name:" would leave the header out; "Name;" sends it empty.
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            // Appending returns the head of the list, so ownership is given up for the call and
            // taken back from its result.
            m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    void Release() {
        // curl wants a handle taken out of the multi handle before it is freed. Destroying a
        // Transfer under way comes through here too and abandons it.
        if (m_Easy) curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
        m_Easy.reset();
    }

    std::string m_Description;
    size_t m_SizeLimit;
    size_t m_Received = 0;
    // The order of these three matters, as members are destroyed in reverse: the easy handle goes
    // before the header list it points to, and both before the multi handle.
    std::shared_ptr<CURLM> m_Multi;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_Easy{nullptr, curl_easy_cleanup};
};

bool HttpRequest::IsDone() const {
    return m_Transfer->done;
}

const std::string& HttpRequest::Error() const {
    return m_Transfer->error;
}

int HttpRequest::Status() const {
    return m_Transfer->status;
}

const std::string& HttpRequest::Body() const {
    return m_Transfer->body;
}

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = m_Transfer->headers.find(Strings::ToLower(name));
    return found == m_Transfer->headers.end() ? "" : found->second;
}

// Takes the request by value, so that the waiting routine itself keeps the transfer alive.
Routine HttpRequest::WaitFor(HttpRequest request) {
    while (!request.IsDone()) co_await NextFrame();
}

HttpRequest Http::Get(const std::string& url, const HttpOptions& options) {
    return Send("GET", url, nullptr, options);
}

HttpRequest Http::Head(const std::string& url, const HttpOptions& options) {
    return Send("HEAD", url, nullptr, options);
}

HttpRequest Http::PostForm(const std::string& url, const HttpFields& form, const HttpOptions& options) {
    std::string body;
    for (const auto& [name, value] : form) {
        body +=
            fmt::format("{}{}={}", body.empty() ? "" : "&", Url::EscapeFormValue(name), Url::EscapeFormValue(value));
    }
    return Send("POST", url, &body, options, "application/x-www-form-urlencoded");
}

HttpRequest Http::Post(const std::string& url, const std::string& body, const HttpOptions& options) {
    return Send("POST", url, &body, options, "application/octet-stream");
}

HttpRequest Http::Put(const std::string& url, const std::string& body, const HttpOptions& options) {
    return Send("PUT", url, &body, options, "application/octet-stream");
}

HttpRequest Http::Send(const char* method, const std::string& url, const std::string* body, const HttpOptions& options,
                       std::string_view contentType) {
    HttpOptions complete = options;
    const auto namesType = [](const auto& header) { return Strings::ToLower(header.first) == "content-type"; };
    // Added only where there is a body and the caller has named no type, in whatever case;
    // Analytics, for one, brings its own.
    if (body && std::ranges::none_of(options.headers, namesType))
        complete.headers.emplace_back("Content-Type", contentType);

    const auto transfer = std::make_shared<HttpRequest::Transfer>(method, url, options);
    if (const std::string_view refusal = Refusal(url, options); !refusal.empty()) {
        transfer->Fail(refusal);
    } else {
        transfer->Start(method, url, body, complete);
    }
    // Refused requests are listed too, since it is the next MoveTransfers that marks them as done
    // and logs them.
    HttpRequest::Transfer::pending.push_back(transfer);
    return HttpRequest(transfer);
}

void Http::TrustOnly(std::string authority) {
    trustedAuthority = std::move(authority);
}

void Http::Poll() {
    // Comes before the event, so that its listeners find the outcomes of this very poll.
    MoveTransfers();
    Polled.Raise();
}

// Blocks the thread, but moves the transfers at least once even for zero seconds. Polled is not
// raised, so its listeners do not run in the meantime.
void Http::WaitFor(const HttpRequest& request, float seconds) {
    const double deadline = Time::Stopwatch() + seconds;
    for (MoveTransfers(); !request.IsDone() && Time::Stopwatch() < deadline; MoveTransfers()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Http::MoveTransfers() {
    using Transfer = HttpRequest::Transfer;
    // Before the first request this also keeps curl from being set up.
    if (Transfer::pending.empty()) return;

    int count = 0;
    curl_multi_perform(Multi().get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi().get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Complete removes the handle, after which `message` must not be read; its result is
        // handed over by value before that.
        static_cast<Transfer*>(transfer)->Complete(message->data.result);
    }
    // Drops those that nobody holds any more, and those whose outcome is now known, whether they
    // completed, could not start or were refused.
    std::erase_if(Transfer::pending, [](const auto& weak) { return weak.expired() || weak.lock()->Settle(); });
}
