/*
 * Checks that the track documents survive reading and writing unchanged, first in the default
 * locale and then in one with a decimal comma. Both tests share one round trip, which also demands
 * that nothing was complained about.
 */
#include <clocale>
#include <cstdlib>
#include <locale>

#include "editor/documents/TrackFiles.h"
#include "support/EngineTest.h"

namespace {

class ShippedDocuments : public EngineTest {
protected:
    /// Line by line, so that a failure shows the entry as the editor would write it.
    static void ExpectSame(const std::string& shipped, const std::string& written) {
        const auto shippedLines = Strings::Split(shipped, '\n'), writtenLines = Strings::Split(written, '\n');
        // Equal counts keep the index below within both lists.
        ASSERT_EQ(shippedLines.size(), writtenLines.size());
        for (size_t i = 0; i < shippedLines.size(); ++i)
            ASSERT_EQ(shippedLines[i], writtenLines[i]) << "line " << i + 1;
    }

    void ExpectRoundTrip() {
        const TrackTexts shipped = TrackFiles::Read().value();
        const TrackTexts written = TrackDocuments::Read(shipped).Write();
        ExpectSame(shipped.tiles, written.tiles);
        ExpectSame(shipped.segments, written.segments);
        EXPECT_EQ(Complaints(), std::vector<std::string>());
    }
};

TEST_F(ShippedDocuments, AreWrittenBackByteForByte) {
    ExpectRoundTrip();
}

TEST_F(ShippedDocuments, AreWrittenBackByteForByteUnderADecimalComma) {
    // Building the locale in the test's folder means that none has to be installed; LOCPATH makes
    // the C library look there.
    const std::string command = fmt::format("localedef -i de_DE -f ISO-8859-1 '{}/de_DE'", DataFolder().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    setenv("LOCPATH", DataFolder().c_str(), 1);
    std::locale::global(std::locale("de_DE"));
    // Without this check the round trip could pass with a decimal point still in force.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    ExpectRoundTrip();
}

}  // namespace
