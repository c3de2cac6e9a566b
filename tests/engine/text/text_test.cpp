/*
 * Follows text from term to glyph: translation, parameters, rich text tags, line breaking and
 * shaping. The localization tests switch the current language and ask again through Translate or a
 * Label, which must pick up the change by itself. The later tests call ParseRichText and Typeset
 * directly and look at characters, styles, line counts and pen positions.
 */
#include "engine/text/font.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/text/typesetting.h"
#include "scenes/widgets.h"
#include "support/engine_test.h"

using namespace scenes;

namespace {

class Text : public EngineTest {};

// Answers for one parameter name and gives nullopt for others. Tests change Day directly, without
// telling the label.
struct DayNumber : GlobalParameterSource {
    int Day = 3;

    std::optional<std::string> GetParameterValue(std::string_view name) override {
        return name == "DAY NUMBER" ? std::optional(std::to_string(Day)) : std::nullopt;
    }
};

TEST_F(Text, EveryLanguageHasEveryTermAndItsGlyphs) {
    // The terms of the starting language are the yardstick. A language that lacks one or adds one
    // fails the comparison.
    const auto terms = localization::Terms();
    ASSERT_GT(terms.size(), 100u);
    for (const char* language : {"English", "Portuguese", "Indonesian", "French", "German", "ChineseSimplified",
                                 "Japanese", "Korean", "Hindi"}) {
        localization::SetLanguage(language);
        EXPECT_EQ(localization::Terms(), terms) << language;
        for (const auto& term : terms) EXPECT_TRUE(HasGlyphs(Translate(term))) << language << ": " << term;
    }
    // No character is assigned to this code point. It shows that HasGlyphs can say no, without
    // which the loop above would prove nothing.
    EXPECT_FALSE(HasGlyphs("\U000E01F0"));
}

TEST_F(Text, UnknownTermsAndLanguagesAreErrorsThatChangeNothing) {
    localization::SetLanguage("Elvish");
    EXPECT_EQ(localization::Language(), "English");
    EXPECT_EQ(Translate("No_SUCH_TERM"), "No_SUCH_TERM");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Text, LabelsFollowTheLanguageAndItsParameters) {
    Ref<Label> label;
    Ref<DayNumber> source;
    Build([&] {
        label = AddLabel(AddScreen("Screen"), Fill(), Term("Button_CONTINUE_DAY"));
        source = Object::Create("Parameters").Add<DayNumber>();
    });
    const auto glyphs = [&] { return label->Typeset({}).Glyphs.size(); };
    EXPECT_TRUE(label->ShownText().ends_with(" 3"));
    const auto before = glyphs();
    source->Day = 300;
    // Going from 3 to 300 adds two digits, hence two glyphs.
    EXPECT_EQ(glyphs(), before + 2);
    // With no source left to answer, the placeholder itself is shown.
    source->SetEnabled(false);
    EXPECT_TRUE(label->ShownText().ends_with("{[DAY NUMBER]}"));

    label->Term = "Button_BACK";
    EXPECT_EQ(label->Typeset({}).Glyphs[0].Font, &Font::Main());
    localization::SetLanguage("Hindi");
    EXPECT_NE(label->Typeset({}).Glyphs[0].Font, &Font::Main());
}

TEST_F(Text, TagsNestAndAnythingElseIsText) {
    // The second closing color tag has nothing to close and vanishes. The heart and the size
    // without a number stay as text. The last byte begins a UTF-8 sequence that never continues,
    // so it becomes U+FFFD.
    const RichText rich = ParseRichText("a<color=#FF0000>b<size=50%>é</size></color></color><3 <size=x%>\xE0");
    EXPECT_EQ(rich.Characters, U"abé<3 <size=x%>\uFFFD");
    EXPECT_FALSE(rich.Styles[0].Tint);
    // Styles run parallel to Characters, so index 2 is the é inside both tags and index 3 is the
    // first character after them.
    EXPECT_EQ(rich.Styles[2].Tint, color::Red);
    EXPECT_EQ(rich.Styles[2].Scale, 0.5f);
    EXPECT_FALSE(rich.Styles[3].Tint);
    EXPECT_EQ(rich.Styles[3].Scale, 1);
}

TEST_F(Text, WrapsThenShrinksAndStaysInside) {
    // Wrapping is tried before shrinking. Chinese may break between characters, whereas the Korean
    // and German words must stay whole and shrink. The Japanese long vowel mark may not begin a
    // line. An empty line counts, which gives three for the double line break, and two lines
    // cannot fit a height of 30 at full size.
    const struct {
        const char* Words;
        Vec2 Room;
        bool Wraps;
        int Lines;
        bool Shrinks;
    } cases[] = {{"one two", {400, 30}, true, 1, false},
                 {"one two", {80, 200}, true, 2, false},
                 {"one two", {80, 200}, false, 1, true},
                 {"ガーー", {70, 200}, true, 1, true},
                 {"请 拿", {64, 200}, true, 1, true},
                 {"one\n\ntwo", {400, 200}, false, 3, false},
                 {"one\ntwo", {400, 30}, true, 2, true},
                 {"Kartoffelstäbchen", {90, 200}, true, 1, true},
                 {"请拿起汉堡放下", {130, 200}, true, 2, false},
                 {"감자튀김을", {100, 200}, true, 1, true}};
    for (const auto& each : cases) {
        const TextBlock block = Typeset(each.Words, {each.Room, 30, {0, 1}, each.Wraps});
        EXPECT_EQ(block.LineCount, each.Lines) << each.Words;
        EXPECT_EQ(block.FontSize < 30, each.Shrinks) << each.Words;
        // Glyphs are placed around the middle of the room, so it reaches half its size to each
        // side. The small slack absorbs rounding at the lower edges.
        const Rect room{each.Room * -0.5f - 0.01f, each.Room * 0.5f};
        for (const auto& glyph : block.Glyphs) EXPECT_TRUE(room.Contains(glyph.Pen)) << each.Words;
    }
}

// Compares glyph counts and ids with each other instead of with fixed ids, which depend on the
// font.
TEST_F(Text, DevanagariIsShaped) {
    const auto shape = [](const char* text) { return Typeset(text, {}).Glyphs; };
    EXPECT_EQ(shape("क्ष").size(), 1u) << "three characters make one conjunct";
    EXPECT_EQ(shape("कि").back().Id, shape("क").front().Id) << "the vowel is written before its consonant";
}

}  // namespace
