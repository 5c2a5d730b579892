#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON tree that keeps the order of its keys. Reading is forgiving: a missing key or position gives an absent
/// value, and the typed reads go through the value's text, so "12" and 12 read alike.
class Json {
public:
    enum class Kind { Absent, Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    Json() = default;
    Json(bool value) : m_Kind(Kind::Bool), m_Text(value ? "true" : "false") {}
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value) : m_Kind(Kind::Integer), m_Text(std::to_string(value)) {}
    Json(float value);
    Json(double value);
    Json(std::string value) : m_Kind(Kind::Text), m_Text(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json Null();
    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Throws a JsonError that says where the text goes wrong.
    static Json Parse(std::string_view text);
    /// On one line, or with this many spaces to a level. Absent is written as null.
    std::string Dump(int indent = 0) const;
    /// Escapes a text and puts it in quotes. Bytes that are not UTF-8 are replaced.
    static std::string Quote(std::string_view text);

    Kind GetKind() const { return m_Kind; }
    /// Neither absent nor null.
    bool Exists() const { return m_Kind != Kind::Absent && m_Kind != Kind::Null; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t position) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    /// The elements of an array, or the values of an object; empty for anything else.
    const std::vector<Json>& Items() const { return m_Items; }
    /// The keys of an object, matching Items.
    const std::vector<std::string>& Keys() const { return m_Keys; }
    size_t Size() const { return m_Items.size(); }

    /// Each gives `absent` when the value does not exist. A text that is no such number reads as 0, and any text but
    /// "false" (in any case) and the empty one as true.
    std::string AsText(std::string_view absent = "") const;
    bool AsBool(bool absent = false) const;
    int AsInt(int absent = 0) const;
    std::int64_t AsLong(std::int64_t absent = 0) const;
    float AsFloat(float absent = 0) const;
    double AsDouble(double absent = 0) const;
    /// From [x, y] and [x, y, z]; a single number fills every component.
    Vec2 AsVec2(Vec2 absent = {}) const;
    Vec3 AsVec3(Vec3 absent = {}) const;
    /// From "#rrggbb" or "#rrggbbaa"; throws a JsonError for any other text.
    Colour AsColour(Colour absent = Colour::White) const;

    /// These turn the value into an object or an array first, if it is not one.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);
    void Remove(std::string_view key);

    bool operator==(const Json&) const = default;

private:
    class Builder;

    explicit Json(Kind kind) : m_Kind(kind) {}
    void Write(std::string& out, int indent, int depth) const;

    Kind m_Kind = Kind::Absent;
    std::string m_Text;
    std::vector<std::string> m_Keys;
    std::vector<Json> m_Items;
};

struct Json::Member {
    std::string key;
    Json value;
};
