/*
 * Checks the file, log, XML and web request helpers by their outcome: the bytes left on disk, the
 * requests a loopback server received, or the lines logged. The file tests work inside the data
 * and log folders and replace the clock where a time stamp or an age matters. The web tests queue
 * requests whose callbacks append to one shared result list, so each waits for a result or a saved
 * file before it compares anything.
 */
#include "foundation/debug/CompileTimeChecker.h"
#include "foundation/io/IOUtilities.h"
#include "foundation/io/WebRequest.h"
#include "foundation/io/XmlSerializer.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/render/Texture.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace IOUtilities;
using IOTest = EngineTest;

TEST_F(IOTest, CopiesGetNumberedNamesInTheSameFolder) {
    const Path folder = DataFolder() / "new";
    // With false as the last argument an existing file is kept and the new text goes to a numbered
    // copy, counting from 0.
    for (const char* text : {"first", "second", "café"}) EXPECT_TRUE(CreateDataAtPath(folder / "a.txt", text, false));
    EXPECT_EQ(Files::Read(folder / "a.txt"), "first");
    EXPECT_EQ(Files::Read(folder / "a - Copy (0).txt"), "second");
    // The two UTF-8 bytes of é come back as one question mark, so the text is replaced by
    // character and not by byte.
    EXPECT_EQ(Files::Read(folder / "a - Copy (1).txt"), "caf?");
    EXPECT_EQ(GoBackAFolder(folder / "deeper", 2), DataFolder() / "");
    // a.txt is a file, so no folder of that name can be made. This failure arrives as an
    // exception, not as a false result.
    EXPECT_THROW(CreateDataAtPath(folder / "a.txt/below-a-file", "x", true), std::runtime_error);
}

TEST_F(IOTest, AppendingCreatesOnlyWhenAsked) {
    const Path log = DataFolder() / "logs/log.txt";
    // A missing file is refused here, so "lost" must not turn up in the full comparison at the
    // end.
    EXPECT_FALSE(AppendToFileAtPath(log, "lost", false));
    // A negative zone with a half hour shows that hours and minutes share one sign: -3.5 is
    // printed as -03:30.
    Clock::ReplaceZone(TimeSpan::FromHours(-3.5));
    Clock::Replace(DateTime(2026, 1, 10, 8, 30));
    EXPECT_TRUE(AppendToLog(FileLogger::FileLoggerClassification::WARNING, log, "low", true));
    // A lone 0xff is not valid UTF-8, so it proves that bytes are appended unconverted, after the
    // line break the log entry ended with.
    EXPECT_TRUE(AppendToFileAtPath(log, Bytes{0xff}, false));
    EXPECT_EQ(Files::Read(log), "(WARNING) 2026-01-10 08:30:00 -03:30 - low\n\xff");
}

TEST_F(IOTest, OnlyOldLogsAreCleared) {
    const Path log = FileLogger::LogDirectory() / "old.txt";
    const Path nested = FileLogger::LogDirectory() / "kept/old.txt";
    Files::Write(log, "");
    Files::Write(nested, "");
    const DateTime written = Clock::ToLocal(Files::CreationTime(log).value());
    // The age limit lies between 23 and 25 days. The younger age has to come first, because the
    // second round deletes the file.
    for (const auto& [days, isKept] : {std::pair{23, true}, {25, false}}) {
        Clock::Replace(written.AddDays(days));
        FileLogger::ClearOldLogs();
        EXPECT_EQ(DoesFileExist(log), isKept);
    }
    // This file is as old as the deleted one, but clearing does not go down into subfolders.
    EXPECT_TRUE(DoesFileExist(nested));
}

// An empty name makes ToXml throw, which gives the test a serialisation that fails on demand.
struct Pet {
    std::string name;

    Xml ToXml() const { return name.empty() ? throw XmlError("no name") : Xml{"Pet", name}; }
    static Pet FromXml(const Xml& xml) { return {xml.text}; }
};

TEST_F(IOTest, AFailedSerialisationKeepsTheOldFile) {
    const Path file = DataFolder() / "pet.xml";
    EXPECT_FALSE(XmlSerializer::Deserialize<Pet>(file));
    EXPECT_TRUE(XmlSerializer::Serialize(Pet{"<Rex>"}, file));
    // The exception from ToXml comes back as false, and the file must still hold the pet written
    // before it.
    EXPECT_FALSE(XmlSerializer::Serialize(Pet{}, file));
    EXPECT_EQ(XmlSerializer::Deserialize<Pet>(file).value().name, "<Rex>");
    // The tag is never closed, so reading must give an empty result instead of throwing.
    Files::Write(file, "<Pet>");
    EXPECT_FALSE(XmlSerializer::Deserialize<Pet>(file));
}

TEST_F(IOTest, TheCompileTimeIsStampedIntoItsHeader) {
    // Constructing the checker is enough to write the header; nothing else is called on it.
    const CompileTimeChecker checker(DataFolder());
    EXPECT_TRUE(Strings::Contains(Files::Read(DataFolder() / CompileTimeChecker::TargetCodeFile).value(),
                                  "Time = \"2026-01-10T12:00:00\";"));
}

class WebRequestTest : public EngineTest {
protected:
    WebRequest::TextCallback Note() {
        // The text is appended to "failed", so a bare "failed" in the results also proves that no
        // response body was passed on.
        return [this](const std::string&, const std::string& text, bool failed) {
            results.push_back(failed ? "failed" + text : text);
        };
    }

    LoopbackServer server;
    std::vector<std::string> results;
};

TEST_F(WebRequestTest, RequestsRunInTurnEachAfterItsProbe) {
    server.Answer("/a", {.body = "A"});
    server.Answer("/error", {.body = "page", .status = 500});
    WebRequest::DownloadData(server.Url("/a"), Note());
    WebRequest::DownloadData(server.Url("/error"), Note());
    WebRequest::UploadData(server.Url("/a"), HttpFields{{"k", "v"}}, nullptr);
    // The fourth request queues a fifth from its own callback. Only the first, second and fifth
    // add a result, so three results mean that the whole queue has run.
    WebRequest::UploadData(server.Url("/a"), Bytes{'b'}, [&](const std::string&, const std::string&, bool) {
        WebRequest::UploadData(server.Url("/a"), std::string("x y"), Note());
    });
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::vector<std::string>{"A", "failed", "A"}));

    std::string seen;
    for (const auto& request : server.Requests())
        seen += fmt::format("{} {}{};", request.method, request.path, request.body);
    // Path and body are joined without a gap: "POST /ak=v" is /a with the body k=v. Fields and
    // strings are posted form-encoded, bytes are put as they are, and an error status on the probe
    // does not hold back the request itself.
    EXPECT_EQ(seen, "HEAD /a;GET /a;HEAD /error;GET /error;HEAD /a;POST /ak=v;HEAD /a;PUT /ab;HEAD /a;POST /ax+y;");
    EXPECT_EQ(WebRequest::DescribeSize(2048), "2.00KB");
}

TEST_F(WebRequestTest, OnlyARealPictureIsSaved) {
    server.Answer("/good", {.body = Bitmap(3, 2, {1, 2, 3, 255}).EncodeJpeg()});
    server.Answer("/broken", {.body = "<html>"});
    WebRequest::DownloadImageAndSaveToLocation("ftp://example.org/a.png", DataFolder() / "ftp.png");
    EXPECT_TRUE(Complaints().empty());
    WebRequest::DownloadImageAndSaveToLocation(server.Url("/broken"), DataFolder() / "broken.png");
    WebRequest::DownloadImageAndSaveToLocation(server.Url("/good"), DataFolder() / "good.png");

    // Requests run in turn, so once the good picture is there the broken one has been dealt with,
    // and its absence below is not just a matter of timing.
    ASSERT_TRUE(WaitUntil([&] { return DoesFileExist(DataFolder() / "good.png"); }));
    EXPECT_EQ(GetTextureAtPath(DataFolder() / "good.png")->Width(), 3);
    EXPECT_FALSE(DoesFileExist(DataFolder() / "broken.png"));
}

TEST_F(WebRequestTest, TheGeoKeyIsSentButNeverLogged) {
    // With no host or key set yet, the callback must still be called, as a failure.
    WebRequest::GetGeoData(Note());
    Settings::Set("geoIpHost", server.Url());
    Settings::Set("geoIpKey", "k3y&");
    WebRequest::GetGeoData(Note());
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 2; }));

    EXPECT_EQ(results, (std::vector<std::string>{"failed", "failed"}));
    EXPECT_EQ(server.Requests().back().target, "/?api-key=k3y%26");
    EXPECT_EQ(CountLogged("Web request failed"), 2);
    // The key's ampersand is escaped in the request, so the search is for the part that reads the
    // same in both forms.
    EXPECT_FALSE(WasLogged("k3y"));
}

}  // namespace
