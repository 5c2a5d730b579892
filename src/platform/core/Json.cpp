/*
 * Holds a JSON document as a tree: numbers and strings are kept as text, and an object has a list
 * of keys parallel to its items. Parse lets the nlohmann parser send events to Builder, which
 * assembles the tree, and Dump turns the tree back into text through Write. The As methods convert
 * on reading: a value that does not exist gives the caller's default, but text that is no number
 * gives 0. A failed lookup returns a shared absent value, so lookups can be chained.
 */
#include "platform/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"

namespace {

// One lasting instance, so that the lookups can return a reference even when they find nothing.
const Json& Absent() {
    static const Json absent;
    return absent;
}

/// The shortest text that reads back as this value and still looks like a real number.
template <class Real>
std::string RealText(Real value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return "0.0";
    const std::string text = fmt::format("{}", value);
    // 3 becomes "3.0", while "0.5" and "1e+20" stay as they are.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

/// Grows the tree from the parser's events, which keeps a real number's text as it was written.
class Json::Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Takes the outermost value, once no container is left open.
    Json root;

    bool null() override { return Add(Null()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // Kept as digits, since the upper half of the unsigned range does not fit an int64.
    bool number_unsigned(std::uint64_t value) override { return AddNumber(Kind::Integer, std::to_string(value)); }
    // The parser spells the decimal mark as the locale does.
    bool number_float(double, const std::string& text) override {
        return AddNumber(Kind::Real, Strings::Replace(text, ",", "."));
    }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Kind::Array); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The key's value arrives later through Add, at once for a scalar or at Close for a
        // container, and so keys and items stay in step.
        m_Open.back().m_Keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(size_t, const std::string& lastRead, const nlohmann::detail::exception& error) override {
        // The parser quotes what it last read, which ends in a piece of a secret where the text breaks off inside it
        // or holds a control character there: the quote is left out, and the place and the fault are kept. A message
        // may still quote a whole number, so it is masked before it is cut.
        std::string message(error.what());
        message.erase(0, message.find("] ") + 2);
        const std::string quote = fmt::format("; last read: '{}'", lastRead);
        if (const size_t at = message.find(quote); at != std::string::npos) message.erase(at, quote.size());
        // Throwing ends the parse at once, so Parse has no result to check.
        throw JsonError(Secrets::Mask(std::move(message)).substr(0, LongestMessage));
    }

private:
    // Write calls itself once per level, so this limit also bounds its recursion for parsed
    // documents. The 129th container open at one time is refused.
    static constexpr size_t DeepestNesting = 128;
    static constexpr size_t LongestMessage = 240;

    // With nothing open the value becomes the root; otherwise it joins the innermost open
    // container.
    bool Add(Json value) {
        (m_Open.empty() ? root : m_Open.back().m_Items.emplace_back()) = std::move(value);
        return true;
    }
    bool AddNumber(Kind kind, std::string text) {
        Json number(kind);
        number.m_Text = std::move(text);
        return Add(std::move(number));
    }
    bool Open(Kind kind) {
        if (m_Open.size() == DeepestNesting) throw JsonError("the document is nested too deeply");
        m_Open.push_back(Json(kind));
        return true;
    }
    bool Close() {
        // The container has to leave m_Open before Add runs, or it would be added to itself. In
        // {"a":[1]} the "]" takes the array off the stack, and Add then puts it in the object
        // under the waiting key "a".
        Json finished = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Json> m_Open;
};

// Formatted as a float, 0.1f gives "0.1"; widened to double first, it would show the digits of its
// rounding error.
Json::Json(float value) : m_Kind(Kind::Real), m_Text(RealText(value)) {}

Json::Json(double value) : m_Kind(Kind::Real), m_Text(RealText(value)) {}

Json Json::Null() {
    return Json(Kind::Null);
}

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array);
    array.m_Items = std::move(items);
    return array;
}

Json Json::Object() {
    return Json(Kind::Object);
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    // Going through Set means that the last of two members with the same key is kept.
    for (const Member& member : members) object.Set(member.key, member.value);
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
    if (!IsArray() && !IsObject()) {
        // A number goes out as its stored text, so a parsed real keeps the digits it was read
        // with.
        out += IsText() ? Quote(m_Text) : AsText("null");
        return;
    }
    const auto newLine = [&](int level) {
        // With an indent of 0 this adds nothing and the document stays on one line.
        if (indent > 0) out.append("\n").append(static_cast<size_t>(indent) * level, ' ');
    };
    out += IsObject() ? '{' : '[';
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (i > 0) out += ',';
        newLine(depth + 1);
        if (IsObject()) out.append(Quote(m_Keys[i])).append(indent > 0 ? ": " : ":");
        m_Items[i].Write(out, indent, depth + 1);
    }
    // An empty container stays closed up as {} or [], even when indenting.
    if (!m_Items.empty()) newLine(depth);
    out += IsObject() ? '}' : ']';
}

const Json& Json::operator[](std::string_view key) const {
    // From the back, so that the last of two equal keys counts.
    for (size_t i = m_Keys.size(); i-- > 0;) {
        if (m_Keys[i] == key) return m_Items[i];
    }
    return Absent();
}

const Json& Json::operator[](size_t position) const {
    // Objects answer to a position as well, since their members lie in the same list of items.
    return position < m_Items.size() ? m_Items[position] : Absent();
}

std::string Json::AsText(std::string_view absent) const {
    return Exists() ? m_Text : std::string(absent);
}

bool Json::AsBool(bool absent) const {
    // Any text but an empty one or "false", in whatever case, is true; that includes "0".
    return Exists() ? !m_Text.empty() && Strings::ToLower(m_Text) != "false" : absent;
}

int Json::AsInt(int absent) const {
    return Exists() ? Strings::ParseInt(m_Text).value_or(0) : absent;
}

std::int64_t Json::AsLong(std::int64_t absent) const {
    return Exists() ? Strings::ParseLong(m_Text).value_or(0) : absent;
}

float Json::AsFloat(float absent) const {
    return Exists() ? Strings::ParseFloat(m_Text).value_or(0) : absent;
}

double Json::AsDouble(double absent) const {
    return Exists() ? Strings::ParseDouble(m_Text).value_or(0) : absent;
}

Vec2 Json::AsVec2(Vec2 absent) const {
    return AsVec3(Vec3(absent, 0));
}

Vec3 Json::AsVec3(Vec3 absent) const {
    // A single number fills all three parts: 2 gives (2, 2, 2). In an array only the missing
    // places take the default, so [1] with a default of (5, 6, 7) gives (1, 6, 7).
    if (IsNumber()) return Vec3(AsFloat());
    return {(*this)[0].AsFloat(absent.x), (*this)[1].AsFloat(absent.y), (*this)[2].AsFloat(absent.z)};
}

Colour Json::AsColour(Colour absent) const {
    if (!Exists()) return absent;
    if (const auto colour = Colour::Parse(m_Text)) return *colour;
    // Unlike the number readers, which fall back to 0, a colour that is present but unreadable is
    // an error.
    throw JsonError(fmt::format("{} is not a colour", Dump()));
}

Json& Json::Set(std::string_view key, Json value) {
    // A value of another kind is discarded here and replaced by an empty object.
    if (!IsObject()) *this = Object();
    // Removing first keeps the key unique and moves it to the end: setting "a" in {"a":1,"b":2}
    // leaves the order b, a.
    Remove(key);
    m_Keys.emplace_back(key);
    m_Items.push_back(std::move(value));
    return *this;
}

Json& Json::Append(Json value) {
    // As in Set, whatever was here before is lost unless it was an array.
    if (!IsArray()) *this = Array();
    m_Items.push_back(std::move(value));
    return *this;
}

void Json::Remove(std::string_view key) {
    // A parsed document may repeat a key, so the search does not stop at the first match. Going
    // backwards, an erase shifts only entries that have already been looked at.
    for (auto i = std::ssize(m_Keys); i-- > 0;) {
        if (m_Keys[i] != key) continue;
        m_Keys.erase(m_Keys.begin() + i);
        m_Items.erase(m_Items.begin() + i);
    }
}
