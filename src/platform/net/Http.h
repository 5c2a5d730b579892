#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Routine.h"

/// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    HttpFields headers;
    /// For the whole request, in real time.
    float timeoutSeconds = 15;
    /// In bytes, unless a request sets its own.
    static constexpr size_t LongestReply = 4 << 20;
    /// A longer reply fails.
    size_t sizeLimit = LongestReply;
};

/// A request that is under way or over; copies share it, and it is abandoned when the last copy goes.
///
///     const HttpRequest request = Http::Get(url);
///     co_await request.Finished();
///     if (request.Succeeded()) Use(request.Body());
class HttpRequest {
public:
    /// Never true before the next Http::Poll.
    bool IsDone() const;
    Routine Finished() const { return WaitFor(*this); }

    /// Done, with a whole reply and a status of 2xx.
    bool Succeeded() const { return IsDone() && Error().empty(); }
    /// Why it failed. It never holds the query or the form, so it may be logged.
    const std::string& Error() const;
    /// 0 when no server answered.
    int Status() const;
    /// Also for an error status; empty when the reply was cut short.
    const std::string& Body() const;
    /// A header of the reply, named in any case; empty when it is absent.
    std::string Header(std::string_view name) const;

private:
    friend class Http;
    class Transfer;

    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : m_Transfer(std::move(transfer)) {}
    static Routine WaitFor(HttpRequest request);

    std::shared_ptr<Transfer> m_Transfer;
};

/// Web requests that never block a frame. Only http and https are spoken, also after a redirect, and a request that
/// started on https is redirected only to https. Certificates are checked. A request fails, with a log line, when its
/// address is empty or the device is offline.
class Http {
public:
    /// Raised at the end of Poll, for services that have no component to wait in.
    static inline Signal<> Polled;

    static HttpRequest Get(const std::string& url, const HttpOptions& options = {});
    static HttpRequest Head(const std::string& url, const HttpOptions& options = {});
    static HttpRequest PostForm(const std::string& url, const HttpFields& form, const HttpOptions& options = {});
    /// The body goes as "application/octet-stream" unless a header says otherwise.
    static HttpRequest Post(const std::string& url, const std::string& body, const HttpOptions& options = {});
    static HttpRequest Put(const std::string& url, const std::string& body, const HttpOptions& options = {});

    /// For a test with a server of its own: from now on only certificates issued by this authority, in PEM, are
    /// trusted. The empty text trusts the system's authorities again.
    static void TrustOnly(std::string authority);

    /// For the engine's loop, once a frame: moves the transfers on.
    static void Poll();
    /// Blocks until the request is over or the time is up. Only for when there will be no more frames.
    static void WaitFor(const HttpRequest& request, float seconds);

private:
    static HttpRequest Send(const char* method, const std::string& url, const std::string* body,
                            const HttpOptions& options, std::string_view contentType = "");
    static void MoveTransfers();
};
