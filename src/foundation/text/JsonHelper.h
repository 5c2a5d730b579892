#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

/// Lists of records as JSON. A record has `static T FromJson(const Json&)` and `Json ToJson() const`. Reading throws a
/// JsonError when the text is malformed or holds no such list.
class JsonHelper {
public:
    /// From {"Items": [...]}, or from the list under another key.
    template <class T>
    static std::vector<T> FromJson(std::string_view json, std::string_view key = "Items") {
        return ToRecords<T>(Json::Parse(json)[key]);
    }
    /// From a bare array.
    template <class T>
    static std::vector<T> FromJsonBatch(std::string_view json) {
        return ToRecords<T>(Json::Parse(json));
    }

    static std::string ToJson(const auto& records, bool prettyPrint = false) {
        return Json::Object({{"Items", ToArray(records)}}).Dump(prettyPrint ? 4 : 0);
    }
    static std::string ToJsonBatch(const auto& records) { return ToArray(records).Dump(); }

private:
    template <class T>
    static std::vector<T> ToRecords(const Json& array) {
        if (!array.IsArray()) throw JsonError("the document holds no list of records");
        std::vector<T> records;
        for (const Json& item : array.Items()) records.push_back(T::FromJson(item));
        return records;
    }
    static Json ToArray(const auto& records) {
        Json array = Json::Array();
        for (const auto& record : records) array.Append(record.ToJson());
        return array;
    }
};

namespace Kelpie {

/// The publisher's feeds keep their records under "slots".
class JsonHelper {
public:
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return ::JsonHelper::FromJson<T>(json, "slots");
    }
};

}  // namespace Kelpie
