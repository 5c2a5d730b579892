#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on a free port of this machine, which answers as it is told and remembers what it was asked, over
/// http or https. A path without a reply gives 404.
///
///     LoopbackServer server;
///     server.Answer("/feed.json", {.body = "{}"});
///     Settings::Set("advertHost", server.Url());
class LoopbackServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Reply {
        std::string body;
        int status = 200;
        Fields headers;
        /// Says nothing until the server goes.
        bool stalls = false;
        /// Promises the whole body, sends half of it and hangs up.
        bool isCutShort = false;
    };

    struct Request {
        std::string method;
        /// The path and the query as they were sent, and the decoded path alone.
        std::string target, path;
        /// Of the query and the form, decoded.
        Fields parameters;
        Fields headers;
        std::string body;
    };

    /// A TLS server shows a certificate of Authority() for 127.0.0.1.
    explicit LoopbackServer(bool speaksTls = false);
    ~LoopbackServer();

    /// For every method; replaces the path's earlier reply.
    void Answer(const std::string& path, Reply reply);
    std::string Url(const std::string& path = "") const;
    /// In the order they arrived.
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }
    /// The self-signed certificate, in PEM, that every TLS server of this process shows; it is made at first use.
    static const std::string& Authority();

private:
    struct State;

    std::unique_ptr<State> m_State;
};
