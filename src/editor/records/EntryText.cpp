/*
 * Turns floats into text and gathers the members of a JSON object, with commas between them.
 */
#include "editor/records/EntryText.h"

std::string GeneralText(float value) {
    // JSON has no infinity or NaN, so both are written as "0", and so is negative zero.
    return std::isfinite(value) && value != 0 ? fmt::format("{:.7g}", value) : "0";
}

std::string TwoDecimalText(float value) {
    // Rounding can leave a bare minus sign: -0.001 becomes "-0.00", which is cut to "0.00".
    const std::string text = fmt::format("{:.2f}", value);
    return text == "-0.00" ? text.substr(1) : text;
}

std::string& EntryWriter::Next() {
    if (!m_Members.empty()) m_Members += ',';
    return m_Members;
}

EntryWriter& EntryWriter::Raw(std::string_view key, std::string_view json) {
    Next() += fmt::format("{}:{}", Json::Quote(key), json);
    return *this;
}
