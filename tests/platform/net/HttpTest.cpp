#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class HttpTest : public EngineTest {
protected:
    // A test may trust only its own authority, and a later one in this process must not.
    ~HttpTest() override { Http::TrustOnly({}); }

    static HttpRequest Await(HttpRequest request) {
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(WaitUntil([&] { return request.IsDone(); }));
        return request;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SpeaksEveryMethod) {
    const std::string bytes("a\0b", 3);
    server.Answer("/moved", {.status = 302, .headers = {{"Location", "/file"}}});
    server.Answer("/file", {.body = bytes});

    const HttpRequest get = Await(Http::Get(server.Url("/moved"), {.headers = {{"X-Name", "value"}}}));
    EXPECT_TRUE(get.Succeeded());
    EXPECT_EQ(get.Body(), bytes);
    EXPECT_EQ(get.Header("location"), "");
    const HttpRequest head = Await(Http::Head(server.Url("/file")));
    EXPECT_EQ(head.Header("CONTENT-LENGTH"), "3");
    EXPECT_EQ(head.Body(), "");
    Await(Http::PostForm(server.Url("/file"), {{"name", "a b&c=é"}, {"empty", ""}}));
    Await(Http::Put(server.Url("/file"), bytes));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].headers.at("X-Name"), "value");
    EXPECT_EQ(requests[2].method, "HEAD");
    EXPECT_EQ(requests[3].body, "name=a+b%26c%3D%C3%A9&empty=");
    EXPECT_EQ(requests[3].parameters.at("name"), "a b&c=é");
    EXPECT_EQ(requests[4].method, "PUT");
    EXPECT_EQ(requests[4].body, bytes);
}

TEST_F(HttpTest, EveryKindOfFailureIsReportedWithoutTheQuery) {
    server.Answer("/error", {.status = 500});
    server.Answer("/huge", {.body = std::string(100'000, 'x')});
    server.Answer("/cut", {.body = "0123456789", .isCutShort = true});
    server.Answer("/stall", {.stalls = true});
    server.Answer("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/error"), "answered 500"},
        {server.Url("/huge"), "too large"},
        {server.Url("/cut"), "partial"},
        {server.Url("/stall"), "timeout"},
        {server.Url("/to-file"), "protocol"},
        {server.Url("/loop"), "redirects"},
        {LoopbackServer::RefusingUrl(), "connect"},
        {"file:///etc/passwd", "only http and https"},
    };
    for (const auto& [url, reason] : cases) {
        const float timeout = reason == "timeout" ? 0.2f : 15;
        const HttpRequest request =
            Await(Http::Get(url + "?token=secret", {.timeoutSeconds = timeout, .sizeLimit = 10'000}));
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_TRUE(Strings::Contains(Strings::ToLower(request.Error()), reason)) << url << ": " << request.Error();
        EXPECT_EQ(request.Body(), "") << url;
    }
    EXPECT_EQ(Complaints().size(), std::size(cases));
    EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(HttpTest, ARequestThatStartedOnHttpsIsRedirectedOnlyToHttps) {
    LoopbackServer secure(true);
    const std::string untrusted = Await(Http::Get(secure.Url("/board"))).Error();
    EXPECT_TRUE(Strings::Contains(untrusted, "certificate")) << untrusted;
    Http::TrustOnly(LoopbackServer::Authority());
    secure.Answer("/down", {.status = 307, .headers = {{"Location", server.Url("/board")}}});
    secure.Answer("/along", {.status = 307, .headers = {{"Location", secure.Url("/board")}}});
    secure.Answer("/board", {.body = "ranks"});
    server.Answer("/board", {.body = "ranks"});
    server.Answer("/up", {.status = 307, .headers = {{"Location", secure.Url("/board")}}});

    const HttpRequest down = Await(Http::PostForm(secure.Url("/down"), {{"token", "hush"}}));
    EXPECT_FALSE(down.Succeeded());
    EXPECT_TRUE(Strings::Contains(Strings::ToLower(down.Error()), "protocol")) << down.Error();
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_EQ(Await(Http::PostForm(secure.Url("/along"), {{"token", "hush"}})).Body(), "ranks");
    EXPECT_EQ(secure.Requests().back().body, "token=hush");
    EXPECT_EQ(Await(Http::Get(server.Url("/up"))).Body(), "ranks");
}

TEST_F(HttpTest, NothingIsSentWithAForgedHeaderOrWhileOffline) {
    server.Answer("/", {});
    EXPECT_FALSE(Await(Http::Get(server.Url("/"), {.headers = {{"A", "b\r\nC: d"}}})).Succeeded());
    Settings::Set("offline", true);
    EXPECT_FALSE(Await(Http::Get(server.Url("/"))).Succeeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, AnAbandonedRequestDoesNotDisturbOthers) {
    server.Answer("/stall", {.stalls = true});
    server.Answer("/file", {.body = "here"});
    {
        const HttpRequest abandoned = Http::Get(server.Url("/stall"));
        ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    }
    EXPECT_EQ(Await(Http::Get(server.Url("/file"))).Body(), "here");
    EXPECT_TRUE(Complaints().empty());
}

TEST(UrlTest, AnAddressForTheLogHoldsNoSecretAndNoLineBreak) {
    EXPECT_EQ(Url::ForLog("https://me:pass@example.org/a@b?key=1#part"), "https://example.org/a%40b");
    EXPECT_EQ(Url::ForLog("http://example.org/a\nb"), "http://example.org/a%0Ab");
}

}  // namespace
