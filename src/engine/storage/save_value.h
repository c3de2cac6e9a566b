#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value as the save file writes it: JSON, but for the keys of a map, which may be bare integers.
struct SaveValue {
    enum class Kind { Bare, Text, List, Map };

    Kind Is = Kind::Bare;
    /// A number, true or false exactly as written; or a text without its quotes.
    std::string Content;
    /// A list's items, or a map's values beside its keys.
    std::vector<SaveValue> Items;
    std::vector<SaveValue> Keys;

    static SaveValue Bare(std::string written) { return {Kind::Bare, std::move(written)}; }
    static SaveValue Text(std::string text) { return {Kind::Text, std::move(text)}; }

    /// Nothing for a document that is empty, cut short, garbled or nested absurdly.
    static std::optional<SaveValue> Parse(std::string_view document);
    std::string Write() const;

    void Append(SaveValue key, SaveValue value);
    /// A map's value, or null.
    const SaveValue* Find(std::string_view key) const;
};

}  // namespace engine
