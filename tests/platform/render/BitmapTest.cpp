/*
 * Decodes PNG and JPEG files, sound, crafted or cut short, and checks the size, colours, error and
 * warning that come back, as well as the memory and processor time spent. The helpers read and
 * reset the process's memory figures in Linux's /proc and find the places where a JPEG can be cut
 * between scans. Most files are made in memory, by the bitmap's own encoders or by the helpers for
 * crafted pictures. Bitmap::Decode is used where the picture matters, and PictureFile where its
 * reason, time limit or warning does.
 */
#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <sched.h>

#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "platform/render/Bitmap.h"
#include "support/CraftedPictures.h"

namespace {

/// A line of /proc/self/status, such as "VmHWM", in bytes.
double StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name that starts the same way. The figure
        // is in kB: "VmRSS: 2048 kB" gives 2048 * 1024 = 2097152, as stod skips the blanks and
        // stops at the unit.
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) * 1024;
    }
    // A field that is not there gives zero.
    return 0;
}

/// How far the resident size rises above what it is now, while `work` runs. Linux lets a process set its peak back to
/// its present size.
template <class Work>
std::optional<double> PeakGrowth(Work work) {
    // Freed memory that is still resident would be used again by `work` without raising the size,
    // and so hide part of the growth.
    ReturnFreedMemory();
    // The flush makes the write happen before the stream is tested, so a refusal by the system
    // shows here and gives nullopt.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) return std::nullopt;
    const double before = StatusBytes("VmRSS");
    work();
    return StatusBytes("VmHWM") - before;
}

/// The first half of the bytes, as a download that was cut short gives them.
std::string Half(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// Where the coded data of each scan of a JPEG ends: at the first marker after the scan's header.
std::vector<size_t> ScanEnds(const std::string& bytes) {
    // The search goes on from the end of the scan before. It cannot match inside coded data, where
    // 0xff is followed by a zero.
    constexpr std::string_view StartOfScan{"\xff\xda", 2};
    std::vector<size_t> ends;
    for (size_t at = bytes.find(StartOfScan); at != std::string::npos; at = bytes.find(StartOfScan, at)) {
        // Skips the marker and its header. The two length bytes, high byte first, count themselves
        // but not the marker: a length of 0x000c moves on by 2 + 12 = 14 bytes.
        at += 2 + (static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
        // A zero after 0xff makes it a byte of data.
        while (at + 1 < bytes.size() && (bytes[at] != '\xff' || bytes[at + 1] == '\0')) ++at;
        // A restart marker ends the search too; if no marker follows, this is the last byte of the
        // file.
        ends.push_back(at);
    }
    return ends;
}

}  // namespace

TEST(BitmapTest, EveryFormOfPngIsUnpackedIntoColourAndAlpha) {
    const PngForm forms[] = {
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE},
        {"16 bits", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE},
        {"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7},
    };
    for (const PngForm& form : forms) {
        for (const PictureSize fit : {PictureSize{}, PictureSize{10, 10}}) {
            const auto bitmap = Bitmap::Decode(OrangePng(form, 40, 30), 2048, fit);
            ASSERT_TRUE(bitmap) << form.name;
            // Fitted into 10 by 10, the width of 40 is the longer side and becomes 10.
            EXPECT_EQ(bitmap->Width(), fit.IsEmpty() ? 40 : 10) << form.name;
            const Pixel middle = bitmap->At(bitmap->Width() / 2, bitmap->Height() / 2);
            // The palette type carries the colour bit as well, so only the two grey forms are
            // expected to be grey.
            const bool isGrey = (form.colourType & PNG_COLOR_MASK_COLOR) == 0;
            EXPECT_EQ(middle, isGrey ? Pixel(150, 150, 150, 255) : Pixel(240, 150, 30, 255)) << form.name;
        }
    }
}

TEST(BitmapTest, TheDecodersOwnHeaderReadingRefusesACraftedJpegBeforeUnpackingIt) {
    for (const int side : {16000, 8000}) {
        const std::string crafted = CraftedJpeg(side);
        // The file is below 64 KiB, yet declares 64 million pixels or more, so its own length
        // gives no hint of what unpacking would cost.
        EXPECT_LT(crafted.size(), 64u << 10);
        EXPECT_FALSE(Bitmap::Decode(crafted, 2048)) << side;
    }
}

// Reading the size is not bound by the limit that Decode is given: sides of 2049 and 16000 are
// reported as they stand.
TEST(BitmapTest, TheSizeComesFromTheHeaderOfEitherFormat) {
    EXPECT_EQ(Bitmap::SizeOf(CraftedJpeg()), PictureSize(16000, 16000));
    EXPECT_EQ(Bitmap::SizeOf(Bitmap(30, 2049).EncodeJpeg()), PictureSize(30, 2049));
    EXPECT_EQ(Bitmap::SizeOf(Bitmap(2049, 30).EncodePng()), PictureSize(2049, 30));
    // Twenty bytes hold the signature, the chunk's length and name, and the width, but not the
    // height.
    EXPECT_EQ(Bitmap::SizeOf(Bitmap(9, 9).EncodePng().substr(0, 20)), std::nullopt);
    EXPECT_EQ(Bitmap::SizeOf("GIF89a"), std::nullopt);
}

TEST(BitmapTest, ALargePictureIsScaledDownAsItIsDecodedAndKeepsItsShape) {
    struct Case {
        PictureSize size, fit, decoded;
    };
    // The smaller ratio decides: 2048 by 1536 into 294 by 108 is bound by 108 / 1536, which gives
    // 144 by 108. A side is at least 1, as 2000 by 3 shows, and a picture that fits already, or
    // that gets an empty fit, keeps its size.
    const Case cases[] = {
        {{400, 200}, {100, 100}, {100, 50}}, {{2048, 1536}, {294, 108}, {144, 108}},
        {{64, 48}, {294, 108}, {64, 48}},    {{64, 48}, {}, {64, 48}},
        {{2000, 3}, {100, 100}, {100, 1}},   {{1000, 333}, {100, 100}, {100, 33}},
    };
    for (const auto& [size, fit, decoded] : cases) {
        const Bitmap picture(size.width, size.height, {240, 150, 30, 255});
        for (const std::string& bytes : {picture.EncodePng(), picture.EncodeJpeg()}) {
            const auto bitmap = Bitmap::Decode(bytes, 2048, fit);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(PictureSize(bitmap->Width(), bitmap->Height()), decoded) << size.width << "x" << size.height;
            const Pixel middle = bitmap->At(decoded.width / 2, decoded.height / 2);
            // JPEG does not keep colours exactly, hence the tolerance.
            EXPECT_NEAR(middle.g, 150, 6);
        }
    }
}

TEST(BitmapTest, ShrinkingAveragesTheColoursOfWhatCanBeSeen) {
    Bitmap picture(4, 2, {0, 255, 0, 0});
    // Columns 0 and 2 become opaque red; columns 1 and 3 stay green but fully transparent.
    for (int x = 0; x < 4; x += 2) picture.At(x, 0) = picture.At(x, 1) = {255, 0, 0, 255};
    const Bitmap shrunk = picture.Shrunk({1, 1});
    // Alpha is the plain average, 4 * 255 / 8 = 127 rounded down. The colours are weighted by
    // alpha, so the unseen green adds nothing and the red stays at 255 instead of being halved.
    EXPECT_EQ(shrunk.At(0, 0), Pixel(255, 0, 0, 127));
}

TEST(BitmapTest, ALargePictureIsNeverUnpackedWholeWhenItIsScaledDown) {
    constexpr int Side = 2048;
    // The whole picture has 4194304 pixels, so memory may rise by no more than 524288 of them
    // take.
    constexpr double Whole = Side * Side * sizeof(Pixel), Most = Whole / 8;
    // Both files are made before the loop starts, so their bytes are part of the size that the
    // growth is measured from.
    for (const std::string& bytes : {RowByRowPng(Side, Side), RowByRowJpeg(Side, Side)}) {
        std::optional<Bitmap> bitmap;
        const auto growth = PeakGrowth([&] { bitmap = Bitmap::Decode(bytes, Side, {64, 64}); });
        if (!growth) GTEST_SKIP() << "the peak of the resident size cannot be set back here";
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->Width(), 64);
        EXPECT_LT(*growth, Most) << (bytes.starts_with("\x89PNG") ? "PNG" : "JPEG");
    }
}

TEST(BitmapTest, AHostilePictureIsRefusedWithItsReasonOrReadWithoutWhatItCarries) {
    struct Case {
        const char* name;
        std::string bytes;
        /// Empty when it is read.
        std::string error;
        // With 0 any work at all is too much, which makes the refusal independent of how fast the
        // machine is.
        double mostSeconds = PictureFile::MostSeconds;
    };
    const std::string progressive = RowByRowJpeg(2048, 2048, JpegCoding::Progressive);
    // Each case runs into one bound. The JPEG of exactly 100 scans passes the limit on scans,
    // which refuses only more than 100, and so is left to the limit on time. The text amounts to
    // 129 * 8 MiB = 1032 MiB, and the picture around it is still to be read.
    const Case cases[] = {
        {"a thousand scans", ManyScanJpeg(1024, 1000), "it has more than 100 scans"},
        {"a gigabyte of zeros after the last row", OverflowingPng(1LL << 30),
         "its picture data goes on past its last row"},
        {"a gigabyte of text", TalkativePng(129, 8 << 20), ""},
        {"a PNG beyond its time", RowByRowPng(2048, 2048), "it is too costly to decode, as it takes more than 0 s", 0},
        {"a JPEG beyond its time", RowByRowJpeg(2048, 2048), "it is too costly to decode, as it takes more than 0 s",
         0},
        {"a sound progressive JPEG", RowByRowJpeg(1024, 1024, JpegCoding::Progressive), ""},
        // A hundred scans of 8192 by 8192 take some 6 s of work, which no other bound stops.
        {"a JPEG that costs too much work", ManyScanJpeg(8192, 100),
         "it is too costly to decode, as it takes more than 2 s"},
        {"half a JPEG", Half(RowByRowJpeg(2048, 2048)), "its data breaks off before its last row"},
        {"half a progressive JPEG", Half(progressive), "its data breaks off before its last row"},
        // Unpacked at an eighth, a block shows only its average, which the seventh scan leaves whole; the rest of the
        // file is missing all the same.
        {"a progressive JPEG cut once all that its tile shows is whole",
         progressive.substr(0, ScanEnds(progressive)[6]), "its data breaks off before its last scan"},
    };
    for (const Case& test : cases) {
        PictureFile file(test.bytes);
        std::string error;
        const auto bitmap = file.Decode({64, 64}, error, test.mostSeconds);
        EXPECT_EQ(error, test.error) << test.name;
        // There is a picture exactly when there is no error.
        EXPECT_EQ(bitmap.has_value(), test.error.empty()) << test.name;
    }
}

// The cuts fall at chosen places of the file: inside a scan some rows are missing, between two
// scans all rows are there but coarse. An end marker after whole scans makes a coarse picture
// complete, but does not make up for missing rows.
TEST(BitmapTest, AJpegWhoseDataIsWholeIsShownWithOrWithoutItsEndMarkerAndOneThatBreaksOffIsRefused) {
    const std::string baseline = StripedJpeg(2048, 1536), progressive = StripedJpeg(1024, 768, JpegCoding::Progressive),
                      arithmetic = StripedJpeg(1024, 768, JpegCoding::Arithmetic),
                      restarts = StripedJpeg(512, 384, JpegCoding::Restarts);
    const std::string endMarker = "\xff\xd9";
    const auto cut = [](const std::string& bytes, double share) {
        return bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * share));
    };
    // Takes off the two bytes of the end marker, which is right only for a file that ends with it.
    const auto unmarked = [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 2); };
    const std::vector<size_t> scans = ScanEnds(progressive);
    ASSERT_EQ(scans.size(), 10u);
    // The last scan ends right where the end marker begins, which confirms both ScanEnds and the
    // two bytes that `unmarked` takes off.
    ASSERT_EQ(scans.back(), progressive.size() - 2);
    const std::string brokenOff = "its data breaks off before its last row",
                      unrefined = "its data breaks off before its last scan";
    // The first restart marker and the row of blocks after it, so that the rest comes one row early.
    const size_t firstRestart = restarts.find("\xff\xd0"), secondRestart = restarts.find("\xff\xd1");
    ASSERT_LT(firstRestart, secondRestart);
    // The decoder meets the second marker where it expects the first.
    const std::string oneIntervalShort = restarts.substr(0, firstRestart) + restarts.substr(secondRestart);
    // Cutting at the last start marker keeps whatever stands before it, so this cut lies behind
    // the end of the scan before.
    const std::string beforeLastStart = progressive.substr(0, progressive.rfind("\xff\xda"));
    struct Case {
        const char* name;
        std::string bytes;
        /// Empty when it is shown.
        std::string error;
        /// When it is shown, the file whose pixels it has; none when it lacks some of them.
        const std::string* whole = nullptr;
    };
    // `whole` points at the strings above, which have to outlive the cases. Where it is null
    // although no error is expected, the picture only has to come out, as its pixels differ from
    // those of the full file. The cut inside the sixth scan lies halfway between the ends of the
    // fifth and the sixth.
    const Case cases[] = {
        {"baseline", baseline, "", &baseline},
        {"baseline without its end marker", unmarked(baseline), "", &baseline},
        {"baseline cut at 90 %", cut(baseline, 0.9), brokenOff},
        {"half a baseline with an end marker", Half(baseline) + endMarker, brokenOff},
        {"progressive", progressive, "", &progressive},
        {"progressive without its end marker", unmarked(progressive), "", &progressive},
        {"progressive cut at 90 %", cut(progressive, 0.9), brokenOff},
        {"half a progressive with an end marker", Half(progressive) + endMarker, brokenOff},
        {"progressive cut inside its sixth scan", progressive.substr(0, (scans[4] + scans[5]) / 2), brokenOff},
        // Cut where a scan's tables or its start marker would come, it has every row, but coarse.
        {"progressive cut after its third scan", progressive.substr(0, scans[2]), unrefined},
        {"progressive cut before the start of its last scan", beforeLastStart, unrefined},
        // All that its scans say, as its end marker tells that no more come.
        {"progressive that ends after its third scan", progressive.substr(0, scans[2]) + endMarker, ""},
        {"progressive that ends before its last scan", beforeLastStart + endMarker, ""},
        {"arithmetic-coded", arithmetic, "", &arithmetic},
        {"arithmetic-coded cut at 90 %", cut(arithmetic, 0.9), brokenOff},
        // Its decoder reads on past the end without a word, so that the end cannot be told from a cut.
        {"arithmetic-coded without its end marker", unmarked(arithmetic), brokenOff},
        {"with restarts", restarts, "", &restarts},
        {"with restarts and one interval short", oneIntervalShort, "the picture is damaged"},
        {"half of one with restarts", Half(restarts), brokenOff},
    };
    for (const Case& test : cases) {
        std::string error;
        const auto bitmap = PictureFile(test.bytes).Decode({}, error);
        EXPECT_EQ(error, test.error) << test.name;
        EXPECT_EQ(bitmap.has_value(), test.error.empty()) << test.name;
        if (!bitmap || !test.whole) continue;
        const auto whole = Bitmap::Decode(*test.whole);
        ASSERT_TRUE(whole);
        // The sizes have to match first, because the comparison below reads as many pixels from
        // both as the whole picture has.
        ASSERT_EQ(PictureSize(bitmap->Width(), bitmap->Height()), PictureSize(whole->Width(), whole->Height()));
        EXPECT_TRUE(std::equal(bitmap->Data(), bitmap->Data() + static_cast<size_t>(whole->Width()) * whole->Height(),
                               whole->Data()))
            << test.name;
    }
}

TEST(BitmapTest, AFaultThatTheJpegDecoderReadsPastIsToldAndThePictureKept) {
    const std::string sound = Bitmap(64, 48, {240, 150, 30, 255}).EncodeJpeg();
    // The first pair is spelt out to give the list its element type.
    for (const auto& [bytes, warning] : {std::pair{sound, ""},
                                         {StrayBytesJpeg(), "Corrupt JPEG data: 3 extraneous bytes"},
                                         {sound.substr(0, sound.size() - 2), "Premature end of JPEG file"}}) {
        PictureFile file(bytes);
        std::string error;
        const auto bitmap = file.Decode({}, error);
        ASSERT_TRUE(bitmap) << error;
        EXPECT_NEAR(bitmap->At(32, 24).g, 150, 6);
        EXPECT_TRUE(file.Warning().starts_with(warning)) << file.Warning();
        // Every text starts with the empty one, so the check above says nothing for the sound
        // file; this one demands that it has no warning.
        EXPECT_EQ(file.Warning().empty(), std::string_view(warning).empty());
    }
}

TEST(BitmapTest, TheTimeThatADecodingWaitsForItsTurnIsNotCountedAgainstIt) {
    // All on one core, which five busy threads share with the decoding: it takes six times as long as its work.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    // Zero means the calling thread. Threads started later inherit its core, so this has to come
    // before the busy ones.
    if (sched_setaffinity(0, sizeof one, &one) != 0) GTEST_SKIP() << "this thread cannot be kept to one core";
    const std::string bytes = ManyScanJpeg(1024, 90);
    // Gives the processor time that the decoding took on this thread, or 0 if it failed, which
    // both callers take as a failure.
    const auto decode = [&](double mostSeconds) {
        PictureFile file(bytes);
        std::string error;
        const double start = Time::ThreadSeconds();
        const bool isDecoded = file.Decode({64, 64}, error, mostSeconds).has_value();
        EXPECT_EQ(error, "");
        return isDecoded ? Time::ThreadSeconds() - start : 0;
    };
    // Measured while the core is free of the busy threads, as the yardstick for the limit below.
    const double work = decode(PictureFile::MostSeconds);
    ASSERT_GT(work, 0);

    // Declared before the threads, so that it outlives them.
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> busy;
    for (int thread = 0; thread < 5; ++thread) {
        busy.emplace_back([&] {
            // Relaxed order is enough, as the flag passes on no other data.
            while (!isDone.load(std::memory_order_relaxed)) {
            }
        });
    }
    // On the clock the decoding takes about six times its work and would break a limit of twice
    // that; counted in its own processor time, it stays within it.
    EXPECT_GT(decode(2 * work), 0);
    // The threads are joined as they go out of scope, and without this they would spin on and the
    // join would not return.
    isDone = true;
}
