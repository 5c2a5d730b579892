#include <gtest/gtest.h>

#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"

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
