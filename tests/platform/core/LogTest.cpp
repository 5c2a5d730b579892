#include "platform/core/Strings.h"
#include "support/EngineTest.h"

namespace {

class LogTest : public EngineTest {
protected:
    LogTest() {
        Log::Written.Connect(this, [this](LogLevel, const std::string& line) { lines.push_back(line); });
    }

    std::vector<std::string> lines;
};

TEST_F(LogTest, BidirectionalControlsAreEscapedAsOtherControlsAre) {
    Log::Info("name: {}", "a\u202eb\u2066c\u2069d\u202ae\u2028");
    EXPECT_EQ(lines.at(0), "name: a\\u202eb\\u2066c\\u2069d\\u202ae\u2028");
    EXPECT_EQ(Strings::WithoutControls("a\u202eb\u2067c"), "abc");
}

}  // namespace
