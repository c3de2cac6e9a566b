/*
 * Turns tagged text into placed glyphs. The text is parsed and shaped into words once, with
 * measures in ems; Typeset then wraps those words at ever smaller font sizes until they fit, which
 * needs no new shaping. Once the size and the lines are settled, it evens out the lines if need be
 * and converts the positions to canvas units around the rectangle's centre.
 */
#include "engine/text/typesetting.h"

#include <linebreak.h>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

/// In ems. Lines are centred on their capitals; Devanagari needs room for its marks above and below.
constexpr float CapitalHeight = 0.7f;
constexpr float LineGap = 0.22f;
constexpr float DevanagariLineGap = 0.38f;

// From 32 the sizes tried are 30.72, 29.49 and so on.
constexpr float ShrinkStep = 0.96f;
/// Text that fits on one line at this share of its wrapped size is not wrapped.
constexpr float LeastShareForOneLine = 0.85f;
// Ends the shrinking for text that fits at no size.
constexpr float LeastFontSize = 1;

bool IsBlank(char32_t character) { return character == ' ' || character == '\n' || character == U'\u3000'; }
// These change how their neighbours are shaped, so ShapeWords keeps them in the run before them.
bool IsJoiner(char32_t character) { return character == U'\u200C' || character == U'\u200D'; }
bool IsHangul(char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; }
bool ClingsToKana(char32_t character) {
    return std::u32string_view(U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ").find(character) != std::u32string_view::npos;
}
bool IsDevanagari(char32_t character) { return character >= 0x900 && character <= 0x97F; }

/// A stretch of glyphs that no line may end within. Measures are in ems.
struct Word {
    std::vector<TextBlock::Glyph> Glyphs;
    // Up to the last visible glyph, so that blanks at a line's end do not count against its width.
    // The next word on the line starts after WidthWithBlanks.
    float Width = 0;
    float WidthWithBlanks = 0;
    float Height = 0;
    bool EndsLine = false;
};

// Covers the words from Begin up to but not including End.
struct Line {
    std::size_t Begin = 0, End = 0;
    float Width = 0, Height = 0;
};

/// For each character, whether a line must, may or may not end after it.
std::string FindBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "", breaks.data());
    // Korean reads best when its words stay whole, and no Japanese line begins with a long mark or a small kana.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Breaks after blanks are left alone, which also keeps the forced ones after line breaks.
        if ((IsHangul(text[i + 1]) || ClingsToKana(text[i + 1])) && !IsBlank(text[i])) breaks[i] = LINEBREAK_NOBREAK;
    }
    return breaks;
}

// A line break, or a character that no font has, goes to the main font, so that each character
// belongs to some run.
Font& FontFor(char32_t character) {
    Font* font = character == '\n' ? nullptr : Font::For(character);
    return font ? *font : Font::Main();
}

std::vector<Word> ShapeWords(const RichText& rich) {
    const std::u32string& text = rich.Characters;
    const std::string breaks = FindBreaks(text);
    std::vector<Word> words(1);
    std::size_t previous = 0;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        Font& font = FontFor(text[begin]);
        // A run goes on while the font stays the same. The word under way carries over into the
        // next run, so one word may mix fonts.
        for (end = begin + 1; end < text.size() && (IsJoiner(text[end]) || &FontFor(text[end]) == &font);) ++end;

        for (const Font::Glyph& glyph : font.Shape(text, begin, end)) {
            const std::size_t at = glyph.Character;
            // Glyphs of one cluster share a character index and stay together. For a new cluster,
            // the break right before its first character decides; "must" and "may" are the two
            // lowest values.
            if (at != previous && breaks[at - 1] <= LINEBREAK_ALLOWBREAK) words.emplace_back();
            previous = at;
            Word& word = words.back();
            const auto& [scale, tint] = rich.Styles[at];
            const Vec2 pen = Vec2(word.WidthWithBlanks, 0) + glyph.Offset * scale;
            word.WidthWithBlanks += glyph.Advance * scale;
            word.Height = std::max(word.Height, scale);
            word.EndsLine = text[at] == '\n';
            // A blank has moved the pen but adds no glyph and leaves Width as it was.
            if (IsBlank(text[at])) continue;
            word.Width = word.WidthWithBlanks;
            word.Glyphs.push_back({&font, glyph.Id, pen, scale, tint});
        }
    }
    return words;
}

/// Words broken into lines. A word longer than the width gets a line of its own.
struct Paragraph {
    std::vector<Line> Lines;
    Vec2 Size{};

    Paragraph(const std::vector<Word>& words, float width, float gap) {
        float pen = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Word& word = words[i];
            // Greedy: a word joins the line if it fits without its trailing blanks. A word wider
            // than the limit still gets placed, since it is added to the new line unchecked.
            if (i == 0 || words[i - 1].EndsLine || pen + word.Width > width) {
                Lines.push_back({.Begin = i});
                pen = 0;
            }
            Line& line = Lines.back();
            line = {line.Begin, i + 1, pen + word.Width, std::max(line.Height, word.Height)};
            pen += word.WidthWithBlanks;
        }
        // Each line adds a gap, but n lines have n - 1 of them: three lines of height 1 with 0.22
        // between make 3.44.
        Size.y = -gap;
        for (const Line& line : Lines) Size = {std::max(Size.x, line.Width), Size.y + line.Height + gap};
    }
};

/// The same number of lines, as even as they can be, so that no word is left alone on the last.
Paragraph Balanced(Paragraph paragraph, const std::vector<Word>& words, float gap) {
    while (paragraph.Lines.size() > 1) {
        // Just under the present width, so that the widest line has to break differently. The loop
        // ends when that costs a line or no longer narrows the text, as with one long word.
        Paragraph narrower(words, paragraph.Size.x - 0.01f, gap);
        if (narrower.Lines.size() > paragraph.Lines.size() || narrower.Size.x >= paragraph.Size.x) break;
        paragraph = std::move(narrower);
    }
    return paragraph;
}

}  // namespace

TextBlock Typeset(std::string_view text, const TextFormat& format) {
    const RichText rich = ParseRichText(text);
    if (rich.Characters.empty()) return {.FontSize = format.FontSize};
    const std::vector<Word> words = ShapeWords(rich);
    const float gap = std::ranges::any_of(rich.Characters, IsDevanagari) ? DevanagariLineGap : LineGap;
    const Vec2 limit{format.Room.x > 0 ? format.Room.x : Infinity, format.Room.y > 0 ? format.Room.y : Infinity};

    float size = format.FontSize;
    // Reads `size` anew at each call: a room of 320 is 10 ems at size 32 and more at smaller
    // sizes.
    const auto wrap = [&] { return Paragraph(words, format.Wraps ? limit.x / size : Infinity, gap); };
    Paragraph paragraph = wrap();
    while (size > LeastFontSize && (paragraph.Size.x > limit.x / size || paragraph.Size.y > limit.y / size)) {
        size *= ShrinkStep;
        paragraph = wrap();
    }
    Paragraph unwrapped(words, Infinity, gap);
    // The size at which the text fits the width without wrapping. With a room of 300 and 10 ems of
    // text it is 30; against a wrapped size of 32 that passes 27.2, so the text goes on one line.
    const float unwrappedSize = limit.x / unwrapped.Size.x;
    if (unwrappedSize < size && unwrappedSize >= std::max(size * LeastShareForOneLine, LeastReadableSize)) {
        size = unwrappedSize;
        paragraph = std::move(unwrapped);
    } else if (format.Alignment.x == 0.5f || paragraph.Lines.size() == 2)
        paragraph = Balanced(std::move(paragraph), words, gap);

    TextBlock block{.FontSize = size, .LineCount = int(paragraph.Lines.size())};
    // From the format and not from `limit`: without a limit the room is 0 and the text is aligned
    // around the origin, where infinity would spoil the sums.
    const Vec2 room = format.Room / size;
    // Y points up. For a room of 10 and text 4 high, the top is at 5, 2 or -1 for alignments 1,
    // 0.5 and 0.
    float top = (room.y - paragraph.Size.y) * (format.Alignment.y - 0.5f) + paragraph.Size.y / 2;
    for (const Line& line : paragraph.Lines) {
        // The baseline lies 0.85 of the height below the line's top, which leaves 0.15 both above
        // the capitals and below them.
        Vec2 pen{(room.x - line.Width) * format.Alignment.x - room.x / 2, top - line.Height * (1 + CapitalHeight) / 2};
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            for (const TextBlock::Glyph& glyph : words[i].Glyphs) {
                block.Glyphs.push_back({glyph.Font, glyph.Id, (pen + glyph.Pen) * size, glyph.Size * size, glyph.Tint});
            }
            pen.x += words[i].WidthWithBlanks;
        }
        top -= line.Height + gap;
    }
    return block;
}

bool HasGlyphs(std::string_view text) {
    // Line breaks are let through, since they are never drawn.
    return std::ranges::all_of(ParseRichText(text).Characters,
                               [](char32_t character) { return character == '\n' || Font::For(character); });
}

}  // namespace engine
