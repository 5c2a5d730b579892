#pragma once

/// The names of an enumeration's members, taken from its declaration. Members must lie in 0..79.

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace EnumDetail {

constexpr int Limit = 80;

template <auto Value>
constexpr auto NameOf() {
    // The compiler spells the argument "Type::Member", or "(Type)7" where no member has that value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto Names = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{NameOf<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, Limit>());

}  // namespace EnumDetail

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumDetail::Limit ? EnumDetail::Names<Enum>[index] : std::string_view();
}

/// The member of exactly this name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int value = 0; value < EnumDetail::Limit && !name.empty(); ++value) {
        if (EnumDetail::Names<Enum>[value] == name) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

/// Every member, in order of value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int value = 0; value < EnumDetail::Limit; ++value) {
        if (!EnumDetail::Names<Enum>[value].empty()) values.push_back(static_cast<Enum>(value));
    }
    return values;
}
