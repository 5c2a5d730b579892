/*
 * Checks how a house takes its upgrade costs from remote values, how it is unlocked and upgraded,
 * and how its state goes to the JSON file and back. The fixture makes one house, Park, the whole
 * list of csVeskRun, so ParseHouses with index 0 writes into the same object that the tests hold.
 * Costs arrive in the house's SetUp, which therefore has to run after the remote values are
 * activated.
 */
#include "driver/GameTest.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/net/RemoteConfig.h"
#include "platform/storage/Files.h"
#include "profile/CharacterData.h"
#include "rewards/houses/FernwayRunHouses.h"
#include "rewards/houses/HouseLockedPopup.h"
#include "rewards/houses/SaveLoadJSON.h"
#include "rewards/houses/UpgradeGO.h"
#include "world/run/csVeskRun.h"

namespace {

class HousesTest : public GameTest {
protected:
    void SetUp() override {
        LaunchAsRegular();
        // One upgrade with a single cost slot; the number of slots decides how many remote costs
        // are taken.
        m_Park->upgrades = {{.upgradeCosts = {{}}}};
        csVeskRun::Instance->houses = {m_Park};
    }

    std::shared_ptr<FernwayRunHouses> m_Park =
        std::make_shared<FernwayRunHouses>(FernwayRunHouses{.houseName = "Park"});
};

}  // namespace

TEST_F(HousesTest, UnlockingWritesTheFileInItsFixedForm) {
    // Without a character or remote costs, UnlockNextHouse leaves no data folder behind, so the
    // file checked below comes from the later UnlockHouse.
    m_Park->SetUp();
    m_Park->UnlockNextHouse();
    EXPECT_FALSE(Files::Exists(DataFolder() / "HouseData"));

    // The minus sign is dropped and the second cost has no slot to go to, so the file shows a
    // single cost of 100.
    RemoteConfig::Activate(Json::Object({{"ParkHouseUpgrade_1", "[ -100, 200 ]"}}));
    m_Park->character = CharacterData::GetDataForID(3);
    m_Park->SetUp();
    m_Park->UnlockHouse();
    // The text is compared character for character, so a change in spacing, key order or the
    // quoted "True" and "False" fails here.
    EXPECT_EQ(Files::Read(DataFolder() / "HouseData/HouseData.json"), R"({
"Houses":[
{"houseName":"Park","houseID":0,"isUnlocked":"True","Upgrades":[{"complete":"False","upgradeStep":0,"maxSteps":5,"upgradeType":"Coins","Upgrade Costs":[{"cost":100,"advert":"False","facebook":"False"}]}],"upgradesComplete":0}
],
"Environments":[
{"name":"Islands","isUnlocked":"True"},
{"name":"Arctic","isUnlocked":"True"},
{"name":"Aztec","isUnlocked":"True"},
{"name":"City","isUnlocked":"True"}
],
"CharacterSelected":3
})");

    // A house without a model keeps its steps, which the file does not list.
    m_Park->upgrades[0].currentlyActive = {true, true};
    SaveLoadJSON::ParseHouses(Json::Parse(Files::Read(DataFolder() / "HouseData/HouseData.json").value())["Houses"][0u],
                              0);
    EXPECT_EQ(m_Park->upgrades[0].currentlyActive, (std::vector{true, true}));
}

TEST_F(HousesTest, RemoteCostListsAreReadWithOrWithoutBlanks) {
    // Blanks and signs make no difference to the result, and a list shorter than the slots leaves
    // the rest at 0, as "[ 7 ]" does.
    const std::pair<const char*, std::vector<int>> lists[] = {
        {"[ 500, 1000 ]", {500, 1000}},
        {"[500, 1000]", {500, 1000}},
        {"[500,-1000]", {500, 1000}},
        {"[ 7 ]", {7, 0}},
        {"", {0, 0}},
    };
    for (const auto& [list, costs] : lists) {
        // Fresh slots for each list, or a cost from the round before could pass for one that was
        // read.
        m_Park->upgrades = {{.upgradeCosts = {{}, {}}}};
        RemoteConfig::Activate(Json::Object({{"ParkHouseUpgrade_1", list}}));
        m_Park->SetUp();
        const auto& slots = m_Park->upgrades[0].upgradeCosts;
        EXPECT_EQ(std::vector({slots[0].cost, slots[1].cost}), costs) << list;
    }
}

TEST_F(HousesTest, AnUpgradeCompletesOnceAndItsModelsStepsComeBackFromTheFile) {
    SceneObject& model = Template::Load("Characters/Goldie").Instantiate();
    ClipPlayer& animator = *model.Get<ClipPlayer>();
    m_Park->upgradeGO = &model.Add<UpgradeGO>();
    // The animator pointer is borrowed from the model, so the model has to outlive its use here.
    m_Park->upgradeGO->m_Upgrades = {
        {.Animator = &animator, .Animations = {"Idle_Inter1", "Idle_Inter2"}, .CurrentlyActive = {true, false}}};
    // Seven calls for an upgrade of five steps: the two extra ones must neither raise the step
    // above 5 nor count the upgrade as complete again.
    for (int step = 0; step < 7; ++step) m_Park->UpgradeHouse(0);
    // Switches the active animation from the first to the second. After the Stop, the model has to
    // start Idle_Inter2 by itself within 2.1 seconds.
    m_Park->upgradeGO->UpdateObject(0, 1, false);
    animator.Stop();
    RunSeconds(2.1f);
    EXPECT_TRUE(animator.IsPlaying("Idle_Inter2"));

    const Json entry = Json::Parse(m_Park->ConstructJSONString());
    // The house is emptied after its text was taken, so whatever the checks find was restored by
    // ParseHouses, including the model's steps and the count of finished upgrades.
    m_Park->upgrades = {{}};
    m_Park->upgradesComplete = 0;
    SaveLoadJSON::ParseHouses(entry, 0);
    EXPECT_TRUE(m_Park->upgrades[0].complete);
    EXPECT_EQ(m_Park->upgrades[0].upgradeStep, 5);
    EXPECT_EQ(m_Park->upgrades[0].currentlyActive, (std::vector{false, true}));
    EXPECT_EQ(m_Park->upgradesComplete, 1);
}

TEST_F(HousesTest, ALockedHouseNamesTheOneToBuildFirst) {
    // The first argument is the locked house and the second the one that has to be built before
    // it; Park's name appears in capitals.
    HouseLockedPopup::Assemble().AssignHouseDetails({.houseName = "Igloo", .HouseShowcase = "worldArctic"}, *m_Park);
    Play("expect BUILD PARK TO UNLOCK\nwait 1\ncheck\ntap CloseButton\nabsent Igloo");
}
