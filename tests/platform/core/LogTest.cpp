#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"
#include "platform/device/Application.h"
#include "support/EngineTest.h"

namespace {

constexpr std::string_view Token = "0123456789-abcdefghij_ABCDEFGHIJ";

class LogTest : public EngineTest {
protected:
    LogTest() {
        Log::Written.Connect(this, [this](LogLevel, const std::string& line) { lines.push_back(line); });
    }

    std::vector<std::string> lines;
};

TEST_F(LogTest, BidirectionalControlsAndLineSeparatorsAreEscapedAsOtherControlsAre) {
    Log::Info("name: {}", "a\u202eb\u2066c\u2069d\u202ae\u2028f\u2029g");
    EXPECT_EQ(lines.at(0), "name: a\\u202eb\\u2066c\\u2069d\\u202ae\\u2028f\\u2029g");
    EXPECT_EQ(Strings::WithoutControls("a\u202eb\u2067c"), "abc");
}

TEST_F(LogTest, BytesThatAreNoUtf8AreEscapedOneByOneAndUtf8IsKept) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // A terminal that reads a byte to a character takes 0x9b for the start of a command, here one that clears
        // the line.
        {"a\x9bKb", "a\\x9bKb"},
        // The same as UTF-8, which a terminal that reads UTF-8 takes so.
        {"a\xc2\x9bKb", "a\\u009bKb"},
        // Characters that break off, at the end and before another.
        {"cut \xe2\x80", "cut \\xe2\\x80"},
        {"\xf0\x9f\x98!", "\\xf0\\x9f\\x98!"},
        // Longer forms than needed, of that command and of a blank.
        {"\xc1\x9bK", "\\xc1\\x9bK"},
        {"\xe0\x80\xa0", "\\xe0\\x80\\xa0"},
        // A surrogate, a number past the last plane, and bytes that start nothing.
        {"\xed\xa0\x80|\xf4\x90\x80\x80|\x80\xbf\xfe\xff", "\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80|\\x80\\xbf\\xfe\\xff"},
        {"caf\xc3\xa9 \xe2\x98\x82 \xf0\x9f\x98\x80 \xef\xbf\xbd",
         "caf\xc3\xa9 \xe2\x98\x82 \xf0\x9f\x98\x80 \xef\xbf\xbd"},
    };
    for (const auto& [text, shown] : cases) {
        Log::Info("name: {}", text);
        EXPECT_EQ(lines.back(), fmt::format("name: {}", shown));
    }
}

TEST_F(LogTest, ALongTextFromOutsideIsCutAfterItsSecretsAreMasked) {
    Secrets::Add(Token);
    // The token lies across the place of the cut.
    const std::string link =
        fmt::format("https://example.org/{}{}{}", std::string(1970, 'a'), Token, std::string(80'000, 'b'));
    Application::OpenUrl(link);
    Log::Error("{} after {} {}", "the feed", link, "(its own words stay)");

    ASSERT_EQ(lines.size(), 2u);
    const std::string kept = fmt::format("https://example.org/{}***{}", std::string(1970, 'a'), std::string(7, 'b'));
    EXPECT_EQ(lines[0], fmt::format("Application: opening {}… (79,993 characters left out)", kept));
    EXPECT_EQ(lines[1], fmt::format("the feed after {}… (79,993 characters left out) (its own words stay)", kept));
    for (const std::string& line : lines) EXPECT_FALSE(Strings::Contains(line, Token.substr(0, 8)));

    Log::Info("{}", std::string(Log::LongestOutsideText, 'c'));
    EXPECT_EQ(lines.back(), std::string(Log::LongestOutsideText, 'c'));
}

TEST_F(LogTest, ASecretIsMaskedInTheWholeLineAlsoWhenNoPieceOfItHoldsItWhole) {
    Secrets::Add(Token);
    const std::string head(Token.substr(0, 16)), tail(Token.substr(16));
    Log::Warning("split: {}{}", head, tail);
    Log::Write(LogLevel::Info, Log::Format(head + "{}", tail));
    Log::Write(LogLevel::Error, fmt::format("written whole: {}.", Token));
    EXPECT_EQ(lines, (std::vector<std::string>{"split: ***", "***", "written whole: ***."}));
}

TEST(Secrets, OnlyAWholeSecretIsMaskedInAnyMixOfItsForms) {
    for (const std::string_view secret : {"Hb7:q/Z+k@9x", "50%off", "p\U0001F600"}) Secrets::Add(secret);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Hb7%3aq%2fZ%2bk%409x", "***"},
        {"<Hb7:q\\/Z+k\\u00409x>", "<***>"},
        {"Hb7:q/Z+k@9xHb7%3Aq%2FZ+k@9x.", "******."},
        {"\"Hb7:\\\\u0071/Z+k@9x\"", "\"***\""},
        {"p\\ud83d\\ude00 50%off", "*** ***"},
        {"Hb7:q/Z+k@9 Hb7:q/z+k@9x H%62%37", "Hb7:q/Z+k@9 Hb7:q/z+k@9x H%62%37"},
        {"\x01Hb7:q\x02/Z+k@9x\x03", "\x01***\x03"},
        {"Hb7\u200b:q\u00ad/Z\u2060+k\ufeff@9\U000e0001x", "***"},
        {"Hb7\\u200c:q/Z+k@\\ud834\\udd739x", "***"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(Secrets::Mask(std::string(text)), masked) << text;
}

}  // namespace
