/*
 * Runs the editor against a server on the same machine and checks what the level store sends, what
 * it accepts from a reply, and what reaches the log and the screen. The fixture opens a track and
 * points the settings at the server, which agrees to requests until a test gives it another reply.
 * A test then starts requests, waits until the store's shared count of them is back at zero, and
 * looks at the track. When a test ends, the fixture checks that the start of the token was never
 * logged.
 */
#include "editor/EditorTest.h"
#include "editor/store/QLPHPRequest.h"
#include "editor/store/TSDataStore.h"
#include "editor/windows/NameDialogs.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/drawing/TextBlock.h"
#include "support/LoopbackServer.h"
#include "world/documents/TrackDocument.h"

namespace {

constexpr const char* Api = "/fernway/api";
constexpr const char* Token = "0123456789-abcdefghij_ABCDEFGHIJ";

/// Every other character written as the format writes a byte, as a server may quote the token.
std::string EveryOtherEscaped(std::string_view text, const char* format) {
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        // Characters at even places stay as they are: "01" with the format "%{:02x}" becomes
        // "0%31", as '1' is 0x31. The format is known only at run time, which fmt must be told.
        escaped += i % 2 == 0 ? std::string(1, text[i]) : fmt::format(fmt::runtime(format), int{text[i]});
    }
    return escaped;
}

/// The letters that the canvas would draw for this text.
std::string Drawn(std::string_view text) {
    // The box is wide enough to hold a short text. The cast below keeps one byte of each
    // character, which is enough to compare plain letters and stars.
    const TextBlock block({std::string(text), {2000, 100}, 32, 32, false});
    std::string letters;
    for (const TextBlock::Line& line : block.lines) {
        for (const TextBlock::Letter& letter : line.letters) letters += static_cast<char>(letter.character);
    }
    return letters;
}

class LevelStore : public EditorTest {
protected:
    using Fields = LoopbackServer::Fields;

    LevelStore() {
        OpenEditor();
        Settings::Set("levelStoreHost", server.Url());
        Settings::Set("levelStoreToken", Token);
        // A standing reply, so a test that is not about replies need not set one. A later Answer
        // for the same path takes its place.
        server.Answer(Api, {.body = R"({"fR":{"m":"success"}})"});
    }
    // Runs after every test here, so each new test also checks that the token's first 12
    // characters stay out of the log.
    ~LevelStore() override { EXPECT_FALSE(WasLogged(std::string_view(Token).substr(0, 12))); }

    /// Answers a load of everything with these entries, each a name and its entry, and waits for it.
    void Download(const Json& tiles, const Json& segments) {
        // The reply has to be in place before Load starts the request.
        server.Answer(
            Api,
            {.body = Json::Object({{"fR", Json::Object({{"m", "success"}, {"s", segments}, {"t", tiles}})}}).Dump()});
        store.Load();
        Finish();
    }
    static std::string Tiles(size_t count, std::string_view name) {
        return Json::Array(std::vector<Json>(count, Json(name))).Dump();
    }

    static void Finish() {
        // A failed ASSERT leaves only the function it stands in, so after a timeout the test
        // records the failure and still goes on to its own checks.
        ASSERT_TRUE(WaitUntil([] { return TSDataStore::RequestsInProgress == 0; }));
    }
    /// Without the token, which is checked here.
    Fields LastParameters() const {
        // Looks at the newest request, so call it after Finish and before another request is
        // started. At least one must have arrived, as back() needs an element.
        const LoopbackServer::Request request = server.Requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, fmt::format("{}?token={}", Api, Token));
        Fields parameters = request.parameters;
        parameters.erase("token");
        return parameters;
    }

    // One store serves the whole program, while each test has a server of its own.
    TSDataStore& store = TSDataStore::Instance();
    LoopbackServer server;
};

TEST_F(LevelStore, RenamesAndDeletionsApplyOnceTheServerAgrees) {
    store.Rename("A", "A & \"Z\"", true);
    // The request is out but its reply has not been handled, so the old name must still stand.
    EXPECT_TRUE(Main().GetTileByName("A"));
    Finish();
    EXPECT_EQ(LastParameters(), (Fields{{"_f", "level/rename"}, {"o", "A"}, {"n", "A & \"Z\""}, {"t", "1"}}));
    EXPECT_TRUE(Main().GetTileByName("A & \"Z\""));
    // First uses the renamed tile, so its own text has changed and it needs saving. Second stays
    // unmarked.
    EXPECT_TRUE(First().IsDirty);
    EXPECT_FALSE(Main().GetSegmentByName("Second")->IsDirty);

    store.Delete("Second", false);
    Finish();
    EXPECT_EQ(LastParameters(), (Fields{{"_f", "level/delete"}, {"n", "Second"}, {"t", "0"}}));
    EXPECT_FALSE(Main().GetSegmentByName("Second"));
}

TEST_F(LevelStore, SavingOnlineSendsWhatChangedOnce) {
    // The reply repeats the token, so the fixture's last check covers what is logged of a
    // successful answer too.
    server.Answer(Api, {.body = fmt::format(R"({{"fR":{{"m":"success","echo":"{}"}}}})", Token)});
    TileA().CreateNewPortal();
    // The second save follows before the first has been answered and must not send the same tile
    // again: the server counts one request.
    for (int i = 0; i < 2; ++i) Main().Save(TSMain::TempFileName, true);
    Finish();

    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(LastParameters(),
              (Fields{{"_f", "level/add"}, {"n", "A"}, {"d", TileA().ConstructJSONString()}, {"t", "1"}}));
    EXPECT_TRUE(WasLogged("Successfully updated tile: A"));
}

TEST_F(LevelStore, LoadingAddsTheNewEntriesAndSkipsFaultyOnes) {
    // Entries are strings that hold JSON, not objects. A is already in the track with one obstacle
    // and arrives here without any, so the count of 1 below shows that the local tile wins.
    const Json tiles =
        Json::Object({{"A", R"({"Name":"A","Type":"RunA"})"}, {"Bad", "{"}, {"C", R"({"Name":"C","Type":"RunB"})"}});
    // Third uses C, which comes in the same reply, so the tiles must be added before the segments
    // are looked at. Odd holds a number instead of text and, with Bad, makes the two entries that
    // cannot be read.
    const Json segments =
        Json::Object({{"Third", R"({"theme":"City","location":"Park","Tiles":["C","A"]})"}, {"Odd", 7}});
    server.Answer(
        Api, {.body = Json::Object({{"fR", Json::Object({{"m", "success"}, {"s", segments}, {"t", tiles}})}}).Dump()});

    Play("resize 480x800\ntap Download");
    ASSERT_TRUE(WaitUntil([] { return Main().GetTileByName("C") != nullptr; }));
    Play("expect Play! 2026-01-10");
    EXPECT_EQ(LastParameters(), (Fields{{"_f", "level/loadAll"}}));
    EXPECT_EQ(TileA().Obstacles.size(), 1u);
    EXPECT_EQ(Main().GetMasterSegmentList().size(), 3u);
    EXPECT_EQ(Main().GetSegmentByName("Third")->Entry().tiles, (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(CountLogged("cannot be read"), 2);
}

TEST_F(LevelStore, AReplyThatRepeatsTheTokenIsLoggedWithoutIt) {
    // The token is the name of an entry that breaks off, so the message that names the faulty
    // entry would repeat it.
    const Json tiles = Json::Object({{Token, "{"}});
    server.Answer(Api, {.body = Json::Object({{"fR", Json::Object({{"m", "success"}, {"t", tiles}})}}).Dump()});
    store.Load();
    Finish();
    EXPECT_TRUE(WasLogged("\"***\""));
}

TEST_F(LevelStore, ANameWithALineBreakIsListedOnItsOneRow) {
    Download(Json::Object({{"Two lines", R"({"Name":"Two\nlines\u001b","Type":"RunA"})"}}), Json::Object());
    // The record keeps the line break and the escape character; only the label in the list drops
    // them. Renaming or saving therefore still works on the true name.
    ASSERT_TRUE(Main().GetTileByName("Two\nlines\x1b"));
    Play("tap Tiles\nexpect Twolines");
    for (const GuiControl& control : Gui::Controls())
        EXPECT_EQ(control.label.find_first_of("\n\x1b"), std::string::npos);
}

TEST_F(LevelStore, TheTokenInAnyOfItsFormsIsMaskedOnScreenAndInTheLog) {
    const std::string token = Token;
    struct Form {
        std::string label, text;
        /// As it stands within a JSON text of the entry.
        std::string inEntry;
    };
    const std::string split = token.substr(0, 16) + "\x01" + token.substr(16);
    // In pieces too short to be told by sight, between characters that are drawn as nothing.
    const std::string hidden = token.substr(0, 6) + "\u200b" + token.substr(6, 6) + "\u00ad\u2060" +
                               token.substr(12, 6) + "\ufeff" + token.substr(18, 6) + "\u200c\u200f" + token.substr(24);
    // For most forms the text and its JSON spelling agree. In Unicode the spelling reads back as
    // the token's plain characters.
    const Form forms[] = {
        {"Plain", token, token},
        {"Split", split, token.substr(0, 16) + "\\u0001" + token.substr(16)},
        {"Hidden", hidden, hidden},
        {"Lower", EveryOtherEscaped(token, "%{:02x}"), EveryOtherEscaped(token, "%{:02x}")},
        {"Upper", EveryOtherEscaped(token, "%{:02X}"), EveryOtherEscaped(token, "%{:02X}")},
        {"Unicode", EveryOtherEscaped(token, "\\u{:04x}"), EveryOtherEscaped(token, "\\u{:04x}")},
    };
    // A tile and a segment named with each form, and an entry so named that cannot be read, as it breaks off.
    const auto broken = [](const Form& form) { return fmt::format(R"({{"Name":"{} {})", form.label, form.inEntry); };
    Json tiles = Json::Object(), segments = Json::Object();
    std::vector<std::string> pieces;
    for (const Form& form : forms) {
        const std::string name = form.label + " " + form.text;
        tiles.Set(name, Json::Object({{"Name", name}, {"Type", "RunA"}}).Dump());
        segments.Set(name, R"({"theme":"City","location":"Park","Tiles":["A"]})");
        tiles.Set("Broken " + name, broken(form));
        // Cuts every run of ten characters from each spelling, so a leak of part of the token is
        // found as well as a whole one. The token's 32 characters alone give 32 - 10 + 1 = 23
        // pieces. Adding to the index, instead of subtracting from the size, keeps the unsigned
        // sum from wrapping on a short text.
        for (const std::string& seen : {form.text, form.inEntry, Json::Quote(form.text), token})
            for (size_t at = 0; at + 10 <= seen.size(); ++at) pieces.push_back(seen.substr(at, 10));
    }
    const auto reveals = [&](std::string_view seen) {
        return std::ranges::any_of(pieces, [&](const std::string& piece) { return Strings::Contains(seen, piece); });
    };
    const auto rows = [](const std::string& label) {
        return std::ranges::count(Gui::Controls(), label, &GuiControl::label);
    };
    Download(tiles, segments);

    Play("tap Tiles");
    for (const Form& form : forms) EXPECT_EQ(rows(form.label + " ***"), 1) << form.label;
    for (const GuiControl& control : Gui::Controls()) EXPECT_FALSE(reveals(control.label)) << control.label;
    Play("tap Segments");
    // Each form names a tile and a segment alike, so the masked label is found twice now where it
    // was found once before.
    for (const Form& form : forms) EXPECT_EQ(rows(form.label + " ***"), 2) << form.label;
    for (const GuiControl& control : Gui::Controls()) EXPECT_FALSE(reveals(control.label)) << control.label;
    Play("tap Logs");
    for (const GuiControl& control : Gui::Controls()) EXPECT_FALSE(reveals(control.label)) << control.label;
    for (const TSLog& line : TSMain::DebugLogs) EXPECT_FALSE(reveals(line.Message)) << line.Message;
    // A field keeps the name to be edited, and draws it as stars.
    RenameDialog& rename = BaseWindow::GetWindow<RenameDialog>();
    for (const Form& form : forms) {
        // The dialog takes the name when it opens, so the name is set first; one frame then has to
        // run before the field is among the controls.
        rename.OriginalName = form.label + " " + form.text;
        rename.Open();
        RunFrames(1);
        EXPECT_TRUE(std::ranges::any_of(Gui::Controls(), [&](const GuiControl& control) {
            return control.isField && control.area == "Rename" && control.label == form.label + " ***";
        })) << form.label;
        const std::string drawn = Gui::DrawnLetters();
        // Looks for a run of at least this length: for "Plain", 5 + 8 = 13 stars, more than the
        // label by itself would fill.
        EXPECT_TRUE(Strings::Contains(drawn, std::string(form.label.size() + 8, '*'))) << drawn;
        EXPECT_FALSE(reveals(drawn)) << drawn;
    }

    // The broken entry lacks its closing quote, so the parser stops one past the last character.
    // For "Plain" that is 9 characters up to the name, 5 + 1 + 32 for the name, 47 in all, and so
    // column 48.
    for (const Form& form : forms) {
        EXPECT_EQ(Drawn(form.label + " " + form.text), form.label + " ***");
        // The parser says where and why it stopped, and quotes nothing of what it read.
        EXPECT_TRUE(WasLogged(fmt::format(R"(The level store's "Broken {} ***" cannot be read: parse error at line 1, )"
                                          "column {}: syntax error while parsing value - invalid string: missing "
                                          "closing quote",
                                          form.label, broken(form).size() + 1)));
    }
    // Comes last, when loading, listing and renaming have all had their chance to write to the
    // log.
    for (const auto& piece : pieces) EXPECT_FALSE(WasLogged(piece)) << piece;
}

TEST_F(LevelStore, AnEntryThatStopsInsideTheTokenIsLoggedWithNoPieceOfIt) {
    const std::string token = Token;
    // Both entries stop at column 22: {"Name":" is 9 characters, and 12 of the token follow, which
    // makes 21. Cut simply ends there, while Control has its raw control character in that place.
    const struct {
        std::string name, entry, fault;
    } entries[] = {
        {"Cut", R"({"Name":")" + token.substr(0, 12),
         "column 22: syntax error while parsing value - invalid string: missing closing quote"},
        {"Control", R"({"Name":")" + token.substr(0, 12) + "\x01" + token.substr(12) + R"("})",
         "column 22: syntax error while parsing value - invalid string: control character U+0001 (SOH) must be "
         "escaped to \\u0001"},
    };
    Json tiles = Json::Object();
    for (const auto& [name, entry, fault] : entries) tiles.Set(name, entry);
    Download(tiles, Json::Object());

    for (const auto& [name, entry, fault] : entries) {
        EXPECT_EQ(CountLogged(
                      fmt::format(R"(The level store's "{}" cannot be read: parse error at line 1, {})", name, fault)),
                  1)
            << name;
    }
    for (const std::string& line : Complaints()) {
        // Only a short part of the token was read, so pieces of four characters are looked for
        // here.
        for (size_t at = 0; at + 4 <= token.size(); ++at)
            EXPECT_FALSE(Strings::Contains(line, token.substr(at, 4))) << line;
    }
}

TEST_F(LevelStore, WhatTheGameWouldSkipIsRefusedAndNeverSaved) {
    // Names of types must match in case, so "runA" is refused where "RunA" is taken.
    const Json tiles = Json::Object({
        {"Blank", R"({"Name":"","Type":"RunA"})"},
        {"Typo", R"({"Name":"Typo","Type":"runA"})"},
        {"Good", R"({"Name":"Good","Type":"RunB"})"},
    });
    // The first three each fail for a reason of their own: a tile that was itself refused, 257
    // tiles where 256 are allowed, and an unknown theme. Fine mixes a tile from this reply with
    // one the track already had.
    const Json segments = Json::Object({
        {"Uses blank", R"({"theme":"City","location":"Park","Tiles":[""]})"},
        {"Far too long", fmt::format(R"({{"theme":"City","location":"Park","Tiles":{}}})", Tiles(257, "Good"))},
        {"Unknown theme", R"({"theme":"Town","location":"Park","Tiles":["Good"]})"},
        {"Fine", R"({"theme":"City","location":"Park","Tiles":["Good","A"]})"},
    });
    Download(tiles, segments);

    EXPECT_TRUE(WasLogged(R"(The level store's "Blank" cannot be read: "Name": a name is needed)"));
    EXPECT_TRUE(WasLogged(R"("Typo" cannot be read: "Type": "runA" is not a known name)"));
    EXPECT_TRUE(WasLogged(R"("Uses blank" cannot be read: "Tiles": there is no tile named "")"));
    EXPECT_TRUE(WasLogged(R"("Far too long" cannot be read: "Tiles": more than 256 items)"));
    EXPECT_TRUE(WasLogged(R"("Unknown theme" cannot be read: "theme")"));
    EXPECT_FALSE(Main().GetTileByName("") || Main().GetTileByName("Typo"));
    for (const char* refused : {"Uses blank", "Far too long", "Unknown theme"})
        EXPECT_FALSE(Main().GetSegmentByName(refused));
    EXPECT_EQ(Main().GetSegmentByName("Fine")->Entry().tiles, (std::vector<std::string>{"Good", "A"}));

    Main().Save(TSMain::LevelDataFileName);
    const Json saved = Json::Parse(Files::Read(TilesFile()).value());
    // A and B from the opened track and Good from the reply make three.
    EXPECT_EQ(saved["Tiles"].Size(), 3u);
    for (const Json& tile : saved["Tiles"].Items()) EXPECT_NE(tile["Name"].AsText(), "");
}

TEST_F(LevelStore, AReplyCanMakeOnlySoMuchWork) {
    Json tiles = Json::Object(), segments = Json::Object();
    // Runs up to and including the limit, so the reply holds 4097 tiles, one too many.
    for (size_t i = 0; i <= TrackDocument::MostEntries; ++i)
        tiles.Set(fmt::format("T{}", i), fmt::format(R"({{"Name":"T{}","Type":"RunA"}})", i));
    // Each makes 256 views, and a reply may make 40,000.
    for (int i = 0; i < 200; ++i)
        segments.Set(fmt::format("S{}", i),
                     fmt::format(R"({{"theme":"City","Tiles":{}}})", Tiles(256, fmt::format("T{}", i))));
    Download(tiles, segments);

    EXPECT_TRUE(WasLogged("TSDataStore: the reply's 1 tiles after the first 4096 are refused"));
    // With A and B, the track holds as many tiles as its document may.
    EXPECT_TRUE(Main().GetTileByName("T4093"));
    EXPECT_FALSE(Main().GetTileByName("T4094"));
    // T0 to T4093 are 4094 tiles and fill the track together with A and B. T4094 and T4095 pass
    // the limit on the reply but not the one on the track, hence two messages; T4096 was already
    // dropped.
    EXPECT_EQ(CountLogged("the track holds 4096 tiles already"), 2);
    EXPECT_TRUE(Main().GetSegmentByName("S155"));
    EXPECT_FALSE(Main().GetSegmentByName("S156"));
    // 40000 / 256 is 156.25, so S0 to S155 fit and the other 200 - 156 = 44 are refused.
    EXPECT_EQ(CountLogged("the reply's segments would make more than 40000 views of tiles"), 44);

    // The next reply may make as much again.
    Download(Json::Object(),
             Json::Object({{"Next", fmt::format(R"({{"theme":"City","Tiles":{}}})", Tiles(256, "T0"))}}));
    EXPECT_TRUE(Main().GetSegmentByName("Next"));
}

TEST_F(LevelStore, AnyFailureIsLoggedAndChangesNothing) {
    const std::string success = R"({"fR":{"m":"success"}})";
    // Pairs a reply with words its failure must log. The result has to match exactly, so "Success"
    // is unknown. A status of 500 or a reply cut short counts as a failure even though the body
    // says success.
    const std::pair<LoopbackServer::Reply, std::string_view> cases[] = {
        {{.body = R"({"fR":{"m":"name_in_use"}})"}, "name_in_use"},
        {{.body = R"({"fR":{"m":"Success"}})"}, "no known result"},
        {{.body = R"({"fR":[]})"}, "no known result"},
        {{.body = fmt::format("\"{}", Token)}, "not JSON"},
        {{.body = success, .status = 500}, "[Network]QLPHPRequest.PerformRequest Error: "},
        {{.body = success, .isCutShort = true}, "[Network]"},
        {{.stalls = true}, "[Network]"},
    };
    for (const auto& [reply, complaint] : cases) {
        SCOPED_TRACE(reply.body);
        // Several cases share the same words, so only the increase is compared.
        const int before = CountLogged(complaint);
        // Only the stalled reply has to wait for the timeout, so it gets a short one; the others
        // keep a long one, so a slow machine does not fail them.
        Settings::Set("levelStoreTimeout", reply.stalls ? 1 : 15);
        server.Answer(Api, reply);
        store.Rename("A", "Z", true);
        store.Delete("B", true);
        store.Load();
        // All three requests run at once, and each must log its failure and give its place in the
        // count back.
        EXPECT_EQ(TSDataStore::RequestsInProgress, 3);
        Finish();

        EXPECT_EQ(CountLogged(complaint), before + 3);
        EXPECT_FALSE(TSDataStore::IsDownloadingNewData);
        // Had the rename or the deletion gone through, A or B would be missing from this list.
        EXPECT_EQ(First().Entry().tiles, (std::vector<std::string>{"A", "B", "A"}));
    }

    // Here the connection itself is refused, so there is no reply to read at all, and the tile
    // must still stay.
    Settings::Set("levelStoreHost", LoopbackServer::RefusingUrl());
    store.Delete("B", true);
    Finish();
    EXPECT_TRUE(Main().GetTileByName("B"));
}

TEST_F(LevelStore, AValueInAGetRequestCannotAddParameters) {
    QLPHPRequest request(server.Url(Api), "level/delete");
    // Put into the address unescaped, the & would end the value at "a" and begin a second
    // parameter. The server must read the whole text back as one value.
    request.AddKeyValue("n", "a&t=1");
    const RoutineHandle routine = Main().StartRoutine(request.PerformRequest(false));
    // The result may be read only once the routine has ended, and the request has to live until
    // then.
    ASSERT_TRUE(WaitUntil([&] { return !routine.IsRunning(); }));

    EXPECT_EQ(server.Requests().back().parameters, (Fields{{"_f", "level/delete"}, {"n", "a&t=1"}}));
    EXPECT_EQ(request.ResponseType, QLPHPRequest::PHPResponseType::success);
}

}  // namespace
