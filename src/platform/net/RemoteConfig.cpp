/*
 * Answers lookups from two JSON objects that the whole process shares: the activated values, then
 * the defaults. A fetch first activates the cached reply, then waits on Http::Polled until its
 * request is done, activates the new reply and caches it. With no host, the local file is read at
 * that point instead.
 */
#include "platform/net/RemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace {

constexpr const char* LocalFile = "remote-config.json";
/// What the host last sent, which applies until it sends something newer.
constexpr const char* CacheFile = "remote-config.cache.json";

Json defaults, activated;

std::optional<std::string> HostUrl() {
    return Settings::Url("remoteConfigHost", "/remote-config.json");
}

// Activate comes last, so text that does not parse or is not an object leaves the earlier values
// in force.
bool ActivateText(std::string_view text, std::string_view source) {
    try {
        const Json values = Json::Parse(text);
        if (!values.IsObject()) throw JsonError("it is not a JSON object");
        RemoteConfig::Activate(values);
        return true;
    } catch (const JsonError& error) {
        Log::Error("RemoteConfig: {} is ignored: {}", source, error.what());
        return false;
    }
}

bool ActivateFile(const char* name) {
    const auto text = Files::Read(Files::DataFolder() / name, RemoteConfig::LongestReply);
    // A file that yields no text counts as success, since having nothing to overlay is no failure.
    return !text || ActivateText(*text, name);
}

/// A fetch that is under way. Without a request it reads the local file.
struct Fetch : Tracked {
    std::optional<HttpRequest> request;
    std::function<void(bool)> done;

    void Poll() {
        // Without a request there is nothing to wait for, so the first Poll goes on to the local
        // file.
        if (request && !request->IsDone()) return;
        Http::Polled.Disconnect(this);
        const bool succeeded = request ? ActivateReply() : ActivateFile(LocalFile);
        if (const auto callback = std::move(done)) callback(succeeded);
    }

    bool ActivateReply() const {
        // The cache is written only after the reply has been activated, so a malformed one cannot
        // replace the last good copy.
        if (!request->Succeeded() || !ActivateText(request->Body(), "the host's reply")) return false;
        Files::Write(Files::DataFolder() / CacheFile, request->Body());
        return true;
    }
};

// Takes the first source whose text parses as a number: with "fast" activated over a default of 3,
// the answer is 3.
double Number(std::string_view key, std::initializer_list<const Json*> sources = {&activated, &defaults}) {
    for (const Json* values : sources) {
        if (const auto number = Strings::ParseDouble((*values)[key].AsText())) return *number;
    }
    return 0;
}

float ToFloat(double number) {
    // A double beyond float's range has no defined conversion, so 1e300 is first brought down to
    // the largest float.
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -Largest, Largest));
}

const Json& Value(std::string_view key) {
    // Unlike in Number, an activated key wins here whatever its type.
    return activated.Has(key) ? activated[key] : defaults[key];
}

}  // namespace

void RemoteConfig::SetDefaults(const Json& values) {
    defaults = values;
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> done) {
    const auto fetch = std::make_shared<Fetch>();
    fetch->done = std::move(done);
    if (const auto url = HostUrl()) {
        // Lets the last reply apply while the new one is under way; its outcome does not reach the
        // callback.
        ActivateFile(CacheFile);
        fetch->request = Http::Get(*url, {.sizeLimit = RemoteConfig::LongestReply});
    }
    // The subscription owns the fetch, and so ends it.
    Http::Polled.Connect(fetch.get(), [fetch] { fetch->Poll(); });
}

void RemoteConfig::Activate(const Json& values) {
    activated = values;
}

int RemoteConfig::GetInt(std::string_view key) {
    return TruncateToInt(Number(key));
}

float RemoteConfig::GetFloat(std::string_view key) {
    return ToFloat(Number(key));
}

float RemoteConfig::GetDefaultFloat(std::string_view key) {
    return ToFloat(Number(key, {&defaults}));
}

bool RemoteConfig::GetBool(std::string_view key) {
    // A number is true unless it is zero, so 0.5 is true; other types are left to AsBool.
    return Value(key).IsNumber() ? Number(key) != 0 : Value(key).AsBool();
}

std::string RemoteConfig::GetString(std::string_view key) {
    return Value(key).AsText();
}
