/*
 * Checks how the player's age, earlier answers and the server's lookup decide whether the consent
 * question appears and which consent the adverts are created with. The answers live in
 * Preferences, so a test that needs a returning player stores them before Launch. The creation of
 * the adverts is the sign, polled in all four tests, that the consent step is over.
 */
#include "driver/GameTest.h"
#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "services/adverts/PluginInterface.h"
#include "services/consent/QLConsentForm.h"
#include "support/LoopbackServer.h"

namespace {

constexpr const char* LookupPath = "/getconfig/pubvendors";

class ConsentTest : public GameTest {
protected:
    static bool AdvertsAreCreated() {
        return PluginInterface::AdsInstance()->AdsCreated == KelpieAdManager::CreationStatus::Created;
    }
};

}  // namespace

TEST_F(ConsentTest, AnAdultIsAskedOnceAndTheAnswerReachesTheAdverts) {
    Launch();
    Play("check\ndrag AgeSlider 300 0\nexpect 65+\ntap OkayButton\nwait 4\ncheck");
    // The question is still open after four seconds, and until it is answered no adverts may be
    // created.
    EXPECT_FALSE(AdvertsAreCreated());
    Play("tap NoButton\nabsent Personalised adverts?");
    EXPECT_TRUE(RunUntil(AdvertsAreCreated));
    EXPECT_EQ(Preferences::GetInt("PlayersAge"), 65);
    EXPECT_TRUE(WasLogged("KT_ADVERT REWARDED -Consent = False -NPA = 1"));

    // Flushed first, so that events still held back are in the file when it is read; the file has
    // one event to a line.
    Analytics::Flush();
    const auto events = Strings::Split(Files::Read(DataFolder() / "analytics.jsonl").value(), '\n');
    EXPECT_EQ(std::ranges::count_if(events, [](const auto& line) { return Strings::Contains(line, "Consent_Form"); }),
              1);
}

TEST_F(ConsentTest, AChildIsNotAskedAndGetsNoPersonalisedAdverts) {
    Launch();
    Play("drag AgeSlider -170 0\ntap OkayButton");
    EXPECT_LT(Preferences::GetInt("PlayersAge"), QLConsentForm::AgeOfConsent);
    EXPECT_TRUE(RunUntil(AdvertsAreCreated));
    EXPECT_FALSE(QLConsentForm::personalisedAdsAllowed);
    Play("absent Personalised adverts?");
}

TEST_F(ConsentTest, TheLookupIsRepeatedUntilTheServerGivesAnAnswer) {
    LoopbackServer server;
    server.Answer(LookupPath, {.status = 500});
    Settings::Set("consentHost", server.Url());
    // With the age already stored, the launch goes on to the lookup without any input from the
    // test.
    Preferences::SetInt("HasSetAge", 1);
    Preferences::SetInt("PlayersAge", 13);
    Launch();

    // Neither a page that is not JSON nor an object without the expected field ends the lookup.
    // Both are logged with their own complaint, and the location stays unknown until a usable
    // answer comes.
    for (const auto& [body, complaint] : {std::pair{"<html>", "not JSON"}, {"{}", "holds no answer"}}) {
        server.Answer(LookupPath, {.body = body});
        EXPECT_TRUE(WaitUntil([&, complaint = complaint] { return WasLogged(complaint); }));
        EXPECT_FALSE(QLConsentForm::downloadedEEALocation);
    }
    server.Answer(LookupPath, {.body = R"({"is_request_in_eea_or_unknown": false})"});
    EXPECT_TRUE(WaitUntil(AdvertsAreCreated));
    EXPECT_TRUE(QLConsentForm::personalisedAdsAllowed);
    EXPECT_EQ(server.Requests().front().target, LookupPath);
}

TEST_F(ConsentTest, AnyStoredNumberAboveNoughtIsAnAnswer) {
    for (const auto& [stored, reads] : {std::pair{-1, false}, {0, false}, {1, true}, {2, true}}) {
        // Writing the preference is enough to change what the field reads, without a launch in
        // between.
        Preferences::SetInt("isGermany", stored);
        EXPECT_EQ(QLConsentForm::isGermany, reads) << stored;
    }
    Preferences::SetInt("HasSetAge", 1);
    Preferences::SetInt("PlayersAge", 30);
    // The value 2 rather than 1 shows that the same rule holds for the flags that let the question
    // be skipped.
    for (const char* flag : {"hasPickedConsent", "hasPickedConsentManually", "personalisedAdsAllowed"}) {
        Preferences::SetInt(flag, 2);
    }
    Launch();
    EXPECT_TRUE(RunUntil(AdvertsAreCreated));
    EXPECT_TRUE(WasLogged("KT_ADVERT REWARDED -Consent = True -NPA = 0"));
    Play("absent Personalised adverts?");
}
