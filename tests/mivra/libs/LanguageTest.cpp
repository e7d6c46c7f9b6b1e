/*
 * Checks how texts marked with bars become translated texts: lookup by MD5, the rebuild of
 * language files from game sources, the scanner that finds the texts, and printf-like formatting.
 * A translation test writes its files first, because init() reads them, and then asks for texts.
 * Bars in a result of get() are the telling sign: they stay when the current language has no table
 * and go when it has one, even if the text has no entry.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/language/Language.hpp"
#include "mivra/libs/language/MarkedTexts.hpp"
#include "platform/base/Codec.hpp"

namespace test {
namespace {

using brondel::Language;
using platform::md5;

struct Translation : FoundationTest {
    Translation() : FoundationTest({.system = device::simulator()}) {}

    Language& language = Brondel->Language;
};

TEST_F(Translation, TextsAreLookedUpWithoutTheirBarsAndFilledInOrder) {
    files().write("texts/de.brondelLanguage", Value(Value::Map{{md5("<> of <>"), "<> von <>"}}).toJson());
    language.init({.supported = {"en", "de"}, .initial = "de", .directory = "texts"});

    // Arguments fill the gaps once, from left to right. A surplus argument is dropped, one that
    // looks like a gap is not filled again, and a gap without an argument stays.
    EXPECT_EQ(language.get("|<> of <>|", "", {2, "neun", "surplus"}), "2 von neun");
    EXPECT_EQ(language.get("|<> of <>|", "", {"<>", 9}), "<> von 9");
    EXPECT_EQ(language.get("|<> of <>|", "", {2}), "2 von <>");
    EXPECT_EQ(language.get("|It's locked.|"), "It's locked.");
    EXPECT_FALSE(language.change("fr"));
    EXPECT_TRUE(language.change("en"));
    EXPECT_EQ(language.get("|It's locked.|"), "|It's locked.|");
    EXPECT_THAT(language.list(), ElementsAre("de"));
}

TEST_F(Translation, ADamagedFileLeavesNoTable) {
    // The explicit length 2 keeps the zero byte, which would otherwise end the string. The 99'999
    // brackets try the parser's nesting depth.
    for (const std::string& content :
         {std::string(), std::string("{\"a\":"), std::string("\0\xff", 2), std::string(99'999, '[')}) {
        files().write("de.brondelLanguage", content);
        language.init({.supported = {"de"}});
        EXPECT_EQ(language.get("|Door|"), "|Door|");
    }
}

TEST_F(Translation, TheLineFormTakesOnlyLinesOfTwoFields) {
    // The comma inside the first text and its CRLF do no harm. The second line yields no entry, so
    // Clock comes back as its own text.
    files().write("de.brondelLanguage", "Tür, alt::" + md5("Door") + ",\r\nUhr: alt:" + md5("Clock") + ",\n");
    language.init({.supported = {"de"}, .format = brondel::LanguageOptions::Format::Csv});
    EXPECT_EQ(language.get("|Door|"), "Tür, alt");
    EXPECT_EQ(language.get("|Clock|"), "Clock");
}

TEST_F(Translation, ARebuildKeepsTranslationsAndDropsTheFilesOfLanguagesNoLongerSupported) {
    // In this raw string \n is two characters on disk, so the scanner must decode it before the
    // MD5 can equal that of a real newline.
    files().write("game/Sample.cpp", R"(show("|Sample door|"); show("|Sample\nclock|");)");
    files().write("game/sample.cfg", R"({"name": "|Sample key|"})");
    files().write("game/sample.svg", R"("|Sample picture|")");
    files().write("texts/de.brondelLanguage",
                  Value(Value::Map{{md5("Sample door"), "Tür"}, {md5("Gone"), "Weg"}}).toJson());
    files().write("texts/fr.brondelLanguage", "{a slip");
    files().write("texts/notes.txt", "for translators");
    files().write("texts/it.brondelLanguage", "{}");
    files().write("texts/old/es.brondelLanguage", "{}");
    files().write("nl.brondelLanguage", "{}");
    // Italian and Spanish files go, the latter even from a subdirectory. The unreadable French
    // file stays because French is supported, and the Dutch one because it lies outside the
    // directory.
    language.init({.supported = {"en", "de", "fr"}, .directory = "texts", .rebuild = true});

    const Value german = json(*files().read("texts/de.brondelLanguage"));
    EXPECT_EQ(german[md5("Sample door")], "Tür");
    EXPECT_EQ(german[md5("Sample\nclock")], "Sample\nclock");
    EXPECT_EQ(german[md5("Sample key")], "Sample key");
    EXPECT_FALSE(german[md5("Gone")] || german[md5("Sample picture")]);
    EXPECT_EQ(json(*files().read("texts/en.brondelLanguage"))[md5("Sample door")], "Sample door");
    EXPECT_EQ(files().read("texts/fr.brondelLanguage"), "{a slip");
    EXPECT_EQ(files().read("texts/notes.txt"), "for translators");
    EXPECT_FALSE(files().read("texts/it.brondelLanguage") || files().read("texts/old/es.brondelLanguage"));
    EXPECT_TRUE(files().read("nl.brondelLanguage"));
}

TEST(MarkedTexts, AreFoundInStringLiteralsOnly) {
    // Covers quotes and bars in character literals, digit separators, comments, adjacent literals
    // that join, escapes and raw strings. In the Title case the four bars pair up as two empty
    // texts, with the word outside both. The last two sources end in mid-literal.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(if (a || b) f(c | d, '|', '"', 1'000, "|one| and |two|", "odd |");)", {"one", "two"}},
        {"// \"|line|\"\n/* \"|block|\" */ \"|split \"\n  \"in two|\"", {"split in two"}},
        {R"("|\"a\"\t\\ \x41\101 \u00e9 \ud83d\ude00 \/|")", {"\"a\"\t\\ AA é 😀 /"}},
        {R"--(u8"|wide|", R"x(|raw \n )"|)x")--", {"wide", "raw \\n )\""}},
        {R"("||Title||")", {"", ""}},
        {R"("|cut short\)", {}},
        {"R\"", {}}};
    for (const auto& [source, texts] : cases)
        EXPECT_EQ(brondel::findMarkedTexts(source), texts) << source;
}

TEST(Format, FillsConversionsAndSurvivesAnyPattern) {
    EXPECT_EQ(Language::format("|I picked up %s %s.|", "a", "|key|"), "I picked up a key.");
    // The bar in the pattern vanishes, so the padding of "1" and of "3.14" meet as three spaces.
    // The text "4" is converted for %+d.
    EXPECT_EQ(Language::format("%02d:%-3i|%5.2f %+d %x 100%%", 7, 1, 3.14159, "4", 255), "07:1   3.14 +4 ff 100%");
    // Conversions that are refused are copied and use up no argument, so the word goes to %d,
    // which prints it as it is.
    EXPECT_EQ(Language::format("%n %9999999d %d %s %", "{word}"), "%n %9999999d {word} %s %");
}

} // namespace
} // namespace test
