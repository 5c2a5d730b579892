/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers from a table that the test
 * fills. Each request goes through Serve, which records it, looks up its path and sends a plain,
 * stalled or half-sent reply. One mutex guards the replies, the record and the stop flag, as the
 * test's thread and the server's threads all use them. TLS servers share one key and certificate
 * for the process.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

constexpr const char* Address = "127.0.0.1";
constexpr const char* ContentType = "text/plain";
constexpr long ValidSeconds = 24 * 60 * 60;

/// A key and a certificate for the address, signed with that key, that stand for the whole process.
struct Credentials {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    std::string pem;

    Credentials() {
        if (!key || !certificate) throw std::runtime_error("The loopback server could not make a key");
        // The field counts from zero, so 2 means X.509 version 3, which the extensions below need.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -ValidSeconds);
        X509_gmtime_adj(X509_getm_notAfter(certificate), ValidSeconds);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1,
                                   0);
        X509_set_issuer_name(certificate, name);
        Extend(NID_basic_constraints, "critical,CA:TRUE");
        // A client that connects to a numeric address matches it against an IP entry here, not
        // against the common name.
        Extend(NID_subject_alt_name, fmt::format("IP:{}", Address));
        // Signing comes last because the signature covers every field and extension set above; a
        // later change would invalidate it.
        if (X509_sign(certificate, key, EVP_sha256()) == 0) throw std::runtime_error("The certificate was not signed");

        BIO* text = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(text, certificate);
        char* data = nullptr;
        // The pointer leads into the BIO's own memory, so the text is copied before the BIO is
        // freed.
        const long size = BIO_get_mem_data(text, &data);
        pem.assign(data, static_cast<size_t>(size));
        BIO_free(text);
    }

    ~Credentials() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    Credentials(const Credentials&) = delete;
    Credentials& operator=(const Credentials&) = delete;

    void Extend(int kind, const std::string& value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value.c_str());
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
};

const Credentials& TheCredentials() {
    static const Credentials credentials;
    return credentials;
}

std::unique_ptr<httplib::Server> MakeServer(bool speaksTls) {
    if (!speaksTls) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(TheCredentials().certificate, TheCredentials().key);
}

}  // namespace

struct LoopbackServer::State {
    explicit State(bool speaksTls) : owned(MakeServer(speaksTls)), scheme(speaksTls ? "https" : "http") {}

    std::unique_ptr<httplib::Server> owned;
    // Bound to what `owned` holds, so it must stay declared after it: members are initialised in
    // order of declaration.
    httplib::Server& server = *owned;
    std::string scheme;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any stall, so a test can see a request that is still waiting for its
        // answer. Fields holds one value for each name, so a repeated parameter or header leaves
        // just one here.
        requests.push_back({request.method,
                            request.target,
                            request.path,
                            {request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        // A copy, because the wait below gives up the mutex and Answer may then replace the entry.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // Waiting releases the mutex, so other requests, Answer and the destructor can go on
        // meanwhile.
        if (reply.stalls) stopped.wait(lock, [this] { return isStopping; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (!reply.isCutShort) return response.set_content(reply.body, ContentType);
        // The full size is announced, but the provider writes half and returns false, which ends
        // the connection: of 10 bytes promised, 5 are sent. The body is captured by value since
        // the provider runs after Serve has returned.
        response.set_content_provider(reply.body.size(), ContentType,
                                      [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(bool speaksTls) : m_State(std::make_unique<State>(speaksTls)) {
    setenv("no_proxy", Address, 1);
    httplib::Server& server = m_State->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_State.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.

    // Binding here, before the thread starts, means the port is known to Url as soon as the
    // constructor returns.
    m_State->port = server.bind_to_any_port(Address);
    if (m_State->port < 0) throw std::runtime_error("The loopback server found no port");
    m_State->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(m_State->mutex);
        // Set under the mutex, so that a handler cannot check the flag, miss the notification and
        // then sleep for good.
        m_State->isStopping = true;
    }
    // Stalled handlers are woken before the join, which would otherwise wait for them. The state
    // is destroyed only after the thread has ended.
    m_State->stopped.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_State->mutex);
    m_State->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    // The path is appended as it stands, so it needs its own leading slash.
    return fmt::format("{}://{}:{}{}", m_State->scheme, Address, m_State->port, path);
}

const std::string& LoopbackServer::Authority() {
    return TheCredentials().pem;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}
