/*
 * Holds the settings in one JSON object in memory, filled by Load and changed by Set. Load
 * replaces the whole object, so anything Set before it is lost. The getters go through Typed,
 * which drops a value of the wrong kind. Load and Set both register secret texts with Secrets, so
 * that they can be masked.
 */
#include "platform/storage/Settings.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace {

constexpr std::string_view FileName = "settings.json";
/// Never to be logged or shown.
constexpr std::array<std::string_view, 2> SecretKeys{"levelStoreToken", "geoIpKey"};

Json settings;

void KeepSecret(std::string_view key, const Json& value) {
    if (std::ranges::count(SecretKeys, key) > 0 && value.IsText()) Secrets::Add(value.AsText());
}

Json ReadFlatObject(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    // The caller has already seen that the file exists, so this is a real failure and not an
    // absent optional file.
    if (!text) throw JsonError("the file cannot be read");
    Json document = Json::Parse(*text);
    if (!document.IsObject()) throw JsonError("it must hold one JSON object");
    for (const std::string& key : document.Keys()) {
        if (document[key].IsObject() || document[key].IsArray()) {
            throw JsonError(fmt::format("{} must be a text, a number, true or false", Json::Quote(key)));
        }
    }
    return document;
}

const Json& Typed(std::string_view key, Json::Kind kind, std::string_view expected) {
    if (settings.Has(key) && settings[key].GetKind() != kind) {
        Log::Error("{}: \"{}\" must be {}, and is ignored", FileName, key, expected);
        // Once removed, the key reads as missing, so the error is logged only once. The message
        // names the key but not its value, which may be secret.
        settings.Remove(key);
    }
    return settings[key];
}

}  // namespace

void Settings::Load() {
    const std::filesystem::path file = Files::DataFolder() / FileName;
    try {
        // When reading throws, the assignment does not happen and the earlier settings stay.
        settings = Files::Exists(file) ? ReadFlatObject(file) : Json();
        for (const std::string& key : settings.Keys()) KeepSecret(key, settings[key]);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

bool Settings::GetBool(std::string_view key, bool absent) {
    return Typed(key, Json::Kind::Bool, "true or false").AsBool(absent);
}

int Settings::GetInt(std::string_view key, int absent) {
    // A whole number that ParseInt refuses also gives the default.
    return Strings::ParseInt(Typed(key, Json::Kind::Integer, "a whole number").AsText()).value_or(absent);
}

std::string Settings::GetString(std::string_view key, std::string_view absent) {
    return Typed(key, Json::Kind::Text, "a text").AsText(absent);
}

std::optional<std::string> Settings::Url(std::string_view hostKey, std::string_view path) {
    // Trailing slashes go because `path` brings its own: "example.org/" and "/v1" join with a
    // single slash. A host of nothing but slashes counts as not set.
    std::string host(Strings::Trim(GetString(hostKey)));
    while (host.ends_with('/')) host.pop_back();
    if (host.empty()) return std::nullopt;
    return fmt::format("{}{}{}", Strings::Contains(host, "://") ? "" : "https://", host, path);
}

void Settings::Set(std::string_view key, Json value) {
    // Must come before the move below, which leaves `value` without its content.
    KeepSecret(key, value);
    settings.Set(key, std::move(value));
}
