#include "support/LoopbackServer.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace {

constexpr const char* Address = "127.0.0.1";
constexpr const char* ContentType = "text/plain";

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.target,
                            request.path,
                            {request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        if (reply.stalls) stopped.wait(lock, [this] { return isStopping; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (!reply.isCutShort) return response.set_content(reply.body, ContentType);
        response.set_content_provider(reply.body.size(), ContentType,
                                      [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    setenv("no_proxy", Address, 1);
    httplib::Server& server = m_State->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_State.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.

    m_State->port = server.bind_to_any_port(Address);
    if (m_State->port < 0) throw std::runtime_error("The loopback server found no port");
    m_State->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(m_State->mutex);
        m_State->isStopping = true;
    }
    m_State->stopped.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_State->mutex);
    m_State->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", Address, m_State->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}
