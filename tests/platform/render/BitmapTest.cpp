#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"

namespace {

/// A JPEG of 16 by 16 whose frame header is made to declare `side` by `side`, behind a fill byte. Walking the segments
/// by their lengths misreads the fill byte as a marker and lands some 50 KB further on, where a second, small frame
/// header waits after the picture's end.
std::string CraftedJpeg(int side = 16000) {
    const std::string plain = Bitmap(16, 16, {200, 40, 40, 255}).EncodeJpeg();
    std::string crafted = plain.substr(0, 2) + '\xff' + plain.substr(2);
    const auto frame = crafted.find("\xff\xc0");
    const std::string declared{static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    for (const size_t at : {frame + 5, frame + 7}) crafted.replace(at, 2, declared);
    const size_t misread = 4 + (static_cast<unsigned char>(crafted[4]) << 8 | static_cast<unsigned char>(crafted[5]));
    crafted.resize(misread, '\0');
    return crafted + std::string("\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
}

}  // namespace

TEST(BitmapTest, TheDecodersOwnHeaderReadingRefusesACraftedJpegBeforeUnpackingIt) {
    for (const int side : {16000, 8000}) {
        const std::string crafted = CraftedJpeg(side);
        EXPECT_LT(crafted.size(), 64u << 10);
        EXPECT_FALSE(Bitmap::Decode(crafted, 2048)) << side;
    }
}

TEST(BitmapTest, TheSizeComesFromTheHeaderOfEitherFormat) {
    EXPECT_EQ(Bitmap::SizeOf(CraftedJpeg()), PictureSize(16000, 16000));
    EXPECT_EQ(Bitmap::SizeOf(Bitmap(30, 2049).EncodeJpeg()), PictureSize(30, 2049));
    EXPECT_EQ(Bitmap::SizeOf(Bitmap(2049, 30).EncodePng()), PictureSize(2049, 30));
    EXPECT_EQ(Bitmap::SizeOf(Bitmap(9, 9).EncodePng().substr(0, 20)), std::nullopt);
    EXPECT_EQ(Bitmap::SizeOf("GIF89a"), std::nullopt);
}

TEST(BitmapTest, ALargePictureIsScaledDownAsItIsDecodedAndKeepsItsShape) {
    struct Case {
        PictureSize size, fit, decoded;
    };
    const Case cases[] = {
        {{400, 200}, {100, 100}, {100, 50}}, {{2048, 1536}, {294, 108}, {144, 108}},
        {{64, 48}, {294, 108}, {64, 48}},    {{64, 48}, {}, {64, 48}},
        {{2000, 3}, {100, 100}, {100, 1}},
    };
    for (const auto& [size, fit, decoded] : cases) {
        const Bitmap picture(size.width, size.height, {240, 150, 30, 255});
        for (const std::string& bytes : {picture.EncodePng(), picture.EncodeJpeg()}) {
            const auto bitmap = Bitmap::Decode(bytes, 2048, fit);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(PictureSize(bitmap->Width(), bitmap->Height()), decoded) << size.width << "x" << size.height;
            EXPECT_NEAR(bitmap->At(decoded.width / 2, decoded.height / 2).g, 150, 6);
        }
    }
}

TEST(BitmapTest, ShrinkingAveragesTheColoursOfWhatCanBeSeen) {
    Bitmap picture(4, 2, {0, 255, 0, 0});
    for (int x = 0; x < 4; x += 2) picture.At(x, 0) = picture.At(x, 1) = {255, 0, 0, 255};
    const Bitmap shrunk = picture.Shrunk({1, 1});
    EXPECT_EQ(shrunk.At(0, 0), Pixel(255, 0, 0, 127));
}
