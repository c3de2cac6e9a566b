/*
 * Parses a save document into a tree of SaveValues and writes such a tree back as text. Reader
 * eats the document from the front of rest_, recursing through Read and ReadMembers for lists and
 * maps and ending in ReadSimple for bare words and quoted texts. Bare words keep their spelling,
 * and judging them is left to the codecs. In a map, Keys and Items grow together, and Find relies
 * on equal positions.
 */
#include "engine/storage/save_value.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Kind = SaveValue::Kind;

// Bounds the recursion, so that a deeply nested file cannot exhaust the stack. The root has depth
// 0: a value inside 32 lists is read, one inside 33 is refused.
constexpr int DeepestNesting = 32;

class Reader {
public:
    explicit Reader(std::string_view document) : rest_(document) {}

    bool ReadDocument(SaveValue& value) {
        // The byte order mark is optional, so the result is ignored.
        Take("\xEF\xBB\xBF");
        if (!Read(value, 0)) return false;
        SkipSpace();
        // Anything but space after the first value makes the document invalid.
        return rest_.empty();
    }

private:
    bool Read(SaveValue& value, int depth) {
        if (depth > DeepestNesting) return false;
        if (Take("[")) return ReadMembers(value, Kind::List, "]", depth);
        if (Take("{")) return ReadMembers(value, Kind::Map, "}", depth);
        return ReadSimple(value);
    }

    bool ReadMembers(SaveValue& value, Kind kind, std::string_view closer, int depth) {
        value.Is = kind;
        // Only here may a closer come without a member before it: [] is valid, but [1,] fails
        // because a value must follow the comma.
        if (Take(closer)) return true;
        do {
            if (kind == Kind::Map && !(ReadSimple(value.Keys.emplace_back()) && Take(":"))) return false;
            if (!Read(value.Items.emplace_back(), depth + 1)) return false;
        } while (Take(","));
        return Take(closer);
    }

    bool ReadSimple(SaveValue& value) {
        SkipSpace();
        if (rest_.starts_with('"')) return ReadText(value);
        // The unsigned parameter matters: isalnum is undefined for negative values, which bytes
        // above 127 would give where char is signed.
        const auto isBare = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '+' || c == '.'; };
        value.Content.assign(rest_.begin(), std::ranges::find_if_not(rest_, isBare));
        rest_.remove_prefix(value.Content.size());
        return !value.Content.empty();
    }

    bool ReadText(SaveValue& value) {
        // A backslash skips the character after it, so in "a\"b" the inner quote does not end the
        // text. A trailing backslash can carry `end` past the size, hence the >= below.
        std::size_t end = 1;
        while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
        if (end >= rest_.size()) return false;
        // With exceptions off, a bad escape yields a discarded value, which is_string then
        // refuses.
        const auto text = nlohmann::json::parse(rest_.substr(0, end + 1), nullptr, false);
        rest_.remove_prefix(end + 1);
        if (text.is_string()) value = SaveValue::Text(text.get<std::string>());
        return text.is_string();
    }

    bool Take(std::string_view token) {
        SkipSpace();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    // When only space is left the search gives npos; the min turns that into the full length, as
    // remove_prefix must not exceed it.
    void SkipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    std::string_view rest_;
};

void WriteTo(std::string& out, const SaveValue& value, std::size_t depth) {
    if (value.Is == Kind::Bare || value.Is == Kind::Text) {
        out += value.Is == Kind::Bare ? value.Content : nlohmann::json(value.Content).dump();
        return;
    }
    const bool isMap = value.Is == Kind::Map;
    out += isMap ? '{' : '[';
    for (std::size_t i = 0; i < value.Items.size(); ++i) {
        out.append(i > 0 ? ",\n" : "\n").append(depth + 1, '\t');
        if (isMap) {
            WriteTo(out, value.Keys[i], depth + 1);
            out += " : ";
        }
        WriteTo(out, value.Items[i], depth + 1);
    }
    // An empty container stays on one line as [] or {}.
    if (!value.Items.empty()) out.append("\n").append(depth, '\t');
    out += isMap ? '}' : ']';
}

}  // namespace

std::optional<SaveValue> SaveValue::Parse(std::string_view document) {
    SaveValue value;
    if (!Reader(document).ReadDocument(value)) return {};
    return value;
}

std::string SaveValue::Write() const {
    std::string out;
    WriteTo(out, *this, 0);
    return out;
}

void SaveValue::Append(SaveValue key, SaveValue value) {
    Keys.push_back(std::move(key));
    Items.push_back(std::move(value));
}

const SaveValue* SaveValue::Find(std::string_view key) const {
    // Compares content only, so a bare key and a quoted one with the same letters both match;
    // among duplicates the first wins.
    const auto found = std::ranges::find(Keys, key, &SaveValue::Content);
    return found == Keys.end() ? nullptr : &Items[std::size_t(found - Keys.begin())];
}

}  // namespace engine
