#include <gtest/gtest.h>

#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "support/CraftedPictures.h"
#include "support/EngineTest.h"

TEST(WebPicturesTest, TheBudgetRefusesWhatWouldGoBeyondItAndIsGivenBackAsPicturesGo) {
    constexpr size_t Each = size_t{WebPictures::LongestSide} * WebPictures::LongestSide * sizeof(Pixel);
    const std::string large = Bitmap(WebPictures::LongestSide, WebPictures::LongestSide).EncodePng();
    std::vector<WebPictures::Picture> held;
    std::string error;
    while (auto picture = WebPictures::Decode(large, {}, error)) held.push_back(std::move(picture));
    EXPECT_EQ(held.size(), WebPictures::Budget / Each);
    EXPECT_EQ(WebPictures::BytesHeld(), held.size() * Each);
    EXPECT_EQ(error, "the pictures already take all the memory that they may have");

    held.pop_back();
    EXPECT_TRUE(WebPictures::Decode(large, {}, error));
    held.clear();
    EXPECT_EQ(WebPictures::BytesHeld(), 0u);
}

namespace {

class WebPicturesDecodingTest : public EngineTest {};

}  // namespace

TEST_F(WebPicturesDecodingTest, APictureGivenUpWhileItIsDecodedGivesItsShareBackAndTheWorkerGoesOn) {
    constexpr int Side = WebPictures::LongestSide;
    Component& host = SceneObject::Create("Host").Add<Component>();
    const auto givenUp = std::make_shared<WebPictures::Result>();
    host.StartRoutine(WebPictures::Decode(RowByRowPng(Side, Side), {}, givenUp));
    // Its share is taken from the header, before it is decoded.
    EXPECT_EQ(WebPictures::BytesHeld(), size_t{Side} * Side * sizeof(Pixel));
    host.StopAllRoutines();
    RunFrames(1);
    EXPECT_EQ(WebPictures::BytesHeld(), 0u);

    // The worker takes them in turn, so the first is behind it once the next is done.
    const auto next = std::make_shared<WebPictures::Result>();
    host.StartRoutine(WebPictures::Decode(Bitmap(30, 20).EncodePng(), {}, next));
    ASSERT_TRUE(WaitUntil([&] { return next->picture != nullptr; }));
    EXPECT_FALSE(givenUp->picture);
    EXPECT_EQ(WebPictures::BytesHeld(), 30u * 20 * sizeof(Pixel));
}
