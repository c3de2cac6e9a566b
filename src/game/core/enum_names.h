/*
 * Turns enumeration values into text and back by searching the table that NamesOf returns for
 * their type. Name and IsDefined start from the value, ParseEnum from the text, and ReadEnum and
 * ReadEnums build on ParseEnum to read data files.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/data.h"
#include "game/core/prelude.h"

namespace game {

/// An enumeration has names when a function NamesOf(Enum) lists them.
template <class Enum>
struct EnumName {
    Enum Value;
    // This is only a view, so the characters must outlive the table, as those of a string literal
    // do.
    std::string_view Text;
};

template <class Enum>
using EnumNames = std::span<const EnumName<Enum>>;

template <class Enum>
concept NamedEnum = requires(Enum value) {
    // The call is unqualified, so a NamesOf declared in the enumeration's own namespace is found.
    NamesOf(value);
};

/// A number that is no value gives its digits.
template <NamedEnum Enum>
std::string Name(Enum value) {
    for (const auto& entry : NamesOf(value)) {
        if (entry.Value == value) return std::string(entry.Text);
    }
    return std::to_string(int(value));
}

template <NamedEnum Enum>
bool IsDefined(Enum value) {
    return std::ranges::any_of(NamesOf(value), [=](const auto& entry) { return entry.Value == value; });
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    // The value passed here only selects the overload. If a name is listed twice, the first entry
    // wins.
    for (const auto& entry : NamesOf(Enum{})) {
        if (entry.Text == name) return entry.Value;
    }
    return {};
}

/// Throws LoadError for an unknown name.
template <NamedEnum Enum>
Enum ReadEnum(const Data& data) {
    const std::optional<Enum> value = ParseEnum<Enum>(data.AsString());
    if (!value) data.Fail("\"" + data.AsString() + "\" is not a known name");
    return *value;
}

template <NamedEnum Enum>
std::vector<Enum> ReadEnums(const Data& list) {
    std::vector<Enum> values;
    for (const Data& item : list.Items()) values.push_back(ReadEnum<Enum>(item));
    return values;
}

}  // namespace game
