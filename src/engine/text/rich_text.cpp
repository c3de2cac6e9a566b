/*
 * Splits tagged UTF-8 into characters and a style for each of them. ParseRichText works from the
 * front of the text: a tag that OpenTags accepts changes the current style, and whatever else
 * stands there is decoded as one character in that style.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

/// Takes one character off the front; a malformed byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte.
    const std::size_t length = std::countl_one(first);
    text.remove_prefix(1);
    if (length == 0) return first;
    if (length == 1 || length > 4) return U'\uFFFD';
    // "é" is C3 A9: C3 & 1F leaves 3, and 3 << 6 | 29 gives E9.
    char32_t character = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The offending byte is left in place, so that decoding resumes with it.
        if (text.empty() || (text[0] & 0xC0) != 0x80) return U'\uFFFD';
        character = character << 6 | (text[0] & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// The number that is all there is between `before` and `after`.
std::optional<std::uint32_t> NumberIn(std::string_view tag, std::string_view before, std::string_view after, int base) {
    // "<size=120%>" gives 120. Missing digits, a number beyond 32 bits or extra characters give
    // nothing.
    if (!tag.starts_with(before)) return {};
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto [rest, error] = std::from_chars(tag.data() + before.size(), end, number, base);
    if (error != std::errc() || std::string_view(rest, end) != after) return {};
    return number;
}

// Sizes and colours have separate stacks, so their tags may overlap without nesting. The bottom
// entries are the defaults and are never popped, so a surplus closing tag has no effect but still
// vanishes from the text.
class OpenTags {
public:
    RichText::Style Style() const { return {scales_.back(), tints_.back()}; }

    /// False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "</color>") {
            if (tints_.size() > 1) tints_.pop_back();
        } else if (tag == "</size>") {
            if (scales_.size() > 1) scales_.pop_back();
        } else if (const auto percent = NumberIn(tag, "<size=", "%>", 10)) {
            // Not multiplied with the size around it: 50% within 200% is 0.5.
            scales_.push_back(float(*percent) / 100);
        } else if (const auto hex = NumberIn(tag, "<color=#", ">", 16)) {
            // Told by length, as leading zeros leave no trace in the number. FF000080 splits into
            // FF0000 and 128 / 255.
            const bool hasAlpha = tag.size() == std::string_view("<color=#RRGGBBAA>").size();
            tints_.push_back(hasAlpha ? Rgb(*hex >> 8, float(*hex & 255) / 255) : Rgb(*hex));
        } else {
            return false;
        }
        return true;
    }

private:
    std::vector<float> scales_{1.0f};
    std::vector<std::optional<Color>> tints_{std::nullopt};
};

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText rich;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t close = text[0] == '<' ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(0, close + 1))) {
            text.remove_prefix(close + 1);
        } else {
            // Of a refused tag just the "<" is taken, so a real tag later in the same stretch is
            // still found.
            rich.Characters += TakeCharacter(text);
            rich.Styles.push_back(tags.Style());
        }
    }
    return rich;
}

}  // namespace engine
