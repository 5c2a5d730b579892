/*
 * Keeps the saved values in one map in memory and mirrors it to a main file and a backup. Open
 * replaces the whole store, so it has to come before the first Set, and Save fails on pending
 * changes until it has run. The setters and deleters only mark the store as changed; Save, called
 * directly or by Tick, writes the main file first and then the backup.
 */
#include "platform/storage/Preferences.h"

#include <map>
#include <variant>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace {

// In seconds, counted from the first unsaved change; later changes do not restart it, so a value
// set every frame is still written.
constexpr float AutoSaveDelay = 4;

/// The last alternative holds what someone else put into the file: it reads as the default and is written back.
using Value = std::variant<int, float, std::string, Json>;
using Values = std::map<std::string, Value, std::less<>>;

/// One of the two files that hold the store.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path = {}) : m_Path(std::move(path)) {}

    /// None when the file is missing or damaged.
    std::optional<Values> Read();
    bool Write(const std::string& text);

private:
    std::filesystem::path m_Path;
    // True while a damaged file could not be moved away and still lies at the path.
    bool m_Damaged = false;
};

struct Store {
    Values values;
    StoreFile file, backup;
    bool isOpen = false;
    // Whether memory holds something the main file does not; Save and Tick do nothing without it.
    bool changed = false;
    bool autoSaveHeld = false;
    float secondsUnsaved = 0;
} store;

Value ToValue(const Json& json) {
    if (json.IsText()) return json.AsText();
    if (json.GetKind() == Json::Kind::Integer) {
        if (const auto number = Strings::ParseInt(json.AsText())) return *number;
    } else if (json.GetKind() == Json::Kind::Real) {
        if (const auto number = Strings::ParseFloat(json.AsText())) return *number;
    }
    // A number that does not parse, such as one too large for its type, stays as Json too, so the
    // next save does not lose it.
    return json;
}

Values ToValues(const Json& document) {
    // StoreFile::Read catches this and treats the file as damaged.
    if (!document.IsObject()) throw JsonError("it is not a JSON object");
    Values values;
    for (size_t i = 0; i < document.Size(); ++i) values.insert_or_assign(document.Keys()[i], ToValue(document[i]));
    return values;
}

std::string ToText(const Values& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        const Json json = std::visit([](const auto& held) { return Json(held); }, value);
        // Only the opening brace is there before the first entry, so a size above 1 means a comma
        // is due.
        text += fmt::format("{}\n  {}: {}", text.size() > 1 ? "," : "", Json::Quote(key), json.Dump());
    }
    return text + "\n}\n";
}

std::optional<Values> StoreFile::Read() {
    if (!Files::Exists(m_Path)) return std::nullopt;
    try {
        if (const auto text = Files::Read(m_Path)) return ToValues(Json::Parse(*text));
    } catch (const JsonError& error) {
        Log::Error("Preferences: {} is damaged: {}", m_Path.string(), error.what());
    }
    // A file that exists but cannot be read ends up here as well as a malformed one.
    m_Damaged = !Files::SetAside(m_Path);
    return std::nullopt;
}

bool StoreFile::Write(const std::string& text) {
    // Files::Write would replace the damaged file, so it has to be moved first; until that works
    // nothing is written and Save keeps the changes pending.
    if (m_Damaged && Files::Exists(m_Path) && !Files::SetAside(m_Path)) return false;
    m_Damaged = false;
    return Files::Write(m_Path, text);
}

template <class T>
const T* Find(std::string_view key) {
    Preferences::KeyRead.Raise(key);
    const auto found = store.values.find(key);
    // A value of another type gives null, just like a missing key.
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Put(std::string_view key, T value) {
    // An equal value of the same type leaves the store unchanged and spares a write; a value of
    // another type is replaced.
    if (const T* held = Find<T>(key); held && *held == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int absent) {
    const int* value = Find<int>(key);
    return value ? *value : absent;
}

float Preferences::GetFloat(std::string_view key, float absent) {
    const float* value = Find<float>(key);
    return value ? *value : absent;
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(absent);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return store.values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    store.changed |= !store.values.empty();
    store.values.clear();
}

bool Preferences::Save() {
    // Reset even if the write then fails, so Tick waits the full delay before it tries again
    // instead of trying every frame.
    store.secondsUnsaved = 0;
    if (!store.changed) return true;
    const std::string text = ToText(store.values);
    if (!store.isOpen || !store.file.Write(text)) return false;
    store.changed = false;
    // Only after the main file is written, so one good version exists throughout. A failure here
    // does not fail Save; Open rewrites a backup that differs.
    store.backup.Write(text);
    return true;
}

void Preferences::HoldAutoSave(bool hold) {
    store.autoSaveHeld = hold;
}

bool Preferences::IsAutoSaveHeld() {
    return store.autoSaveHeld;
}

void Preferences::Open() {
    store = {.file = StoreFile(Files::DataFolder() / "preferences.json"),
             .backup = StoreFile(Files::DataFolder() / "preferences.backup.json"),
             .isOpen = true};
    const auto current = store.file.Read();
    // Read even when the main file is good, so that a damaged backup is set aside and replaced
    // below.
    const auto lastGood = store.backup.Read();
    if (current) {
        store.values = *current;
        if (current != lastGood) store.backup.Write(ToText(store.values));
    } else if (lastGood) {
        Log::Warning("Preferences: going on from the last good version");
        store.values = *lastGood;
        // Without this Save would return at once and the main file would stay missing.
        store.changed = true;
        Save();
    }
}

void Preferences::Tick(float realDelta) {
    if (!store.changed) return;
    // Time counts on while auto-save is held, so the first Tick after the release may write at
    // once.
    store.secondsUnsaved += realDelta;
    if (store.secondsUnsaved >= AutoSaveDelay && !store.autoSaveHeld) Save();
}
