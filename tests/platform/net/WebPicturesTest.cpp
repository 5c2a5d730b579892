/*
 * Drives the web pictures' decoding, caching and fetching, mostly through routines on a host
 * component, and watches their memory through BytesHeld. A test starts a routine with a shared
 * result, runs frames until that result has its picture or the routine has ended, and then
 * compares bytes, files or logs. The byte count belongs to no single object, so the exact
 * comparisons need every picture of earlier steps to be let go first. Work runs on two worker
 * lanes, Shown for decoding and Kept for cache files, and some tests hold a lane to fix the order
 * of events.
 */
#include <atomic>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Files.h"
#include "support/CraftedPictures.h"
#include "support/EngineTest.h"
#include "support/HeldLane.h"
#include "support/LoopbackServer.h"

// Decodes until the first null picture, so `error` holds the reason of that last refusal.
TEST(WebPicturesTest, TheBudgetRefusesWhatWouldGoBeyondItAndIsGivenBackAsPicturesGo) {
    // The cast comes first so that the whole product is computed in size_t.
    constexpr size_t Each = size_t{WebPictures::LongestSide} * WebPictures::LongestSide * sizeof(Pixel);
    const std::string large = Bitmap(WebPictures::LongestSide, WebPictures::LongestSide).EncodePng();
    std::vector<WebPictures::Picture> held;
    std::string error;
    while (auto picture = WebPictures::Decode(large, {}, error)) held.push_back(std::move(picture));
    // The division rounds down: what is left of the budget is too little for one more picture of
    // this size.
    EXPECT_EQ(held.size(), WebPictures::Budget / Each);
    EXPECT_EQ(WebPictures::BytesHeld(), held.size() * Each);
    EXPECT_EQ(error, "the pictures already take all the memory that they may have");

    // Letting one picture go makes room for exactly one more. The picture decoded next is a
    // temporary that dies with its check, so clearing `held` afterwards has to bring the count to
    // zero.
    held.pop_back();
    EXPECT_TRUE(WebPictures::Decode(large, {}, error));
    held.clear();
    EXPECT_EQ(WebPictures::BytesHeld(), 0u);
}

namespace {

class WebPicturesDecodingTest : public EngineTest {};

}  // namespace

// The share is compared right after StartRoutine, without a frame in between, so the routine has
// to take it before it first waits. The side is the longest allowed, which leaves the worker busy
// while the routine is stopped.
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
    // This picture goes through the same worker as the one given up. Once it is done, the earlier
    // decoding has had its chance to fill `givenUp`, and only then does finding it empty prove
    // anything.
    host.StartRoutine(WebPictures::Decode(Bitmap(30, 20).EncodePng(), {}, next));
    ASSERT_TRUE(WaitUntil([&] { return next->picture != nullptr; }));
    EXPECT_FALSE(givenUp->picture);
    // Only the 600 pixels of the second picture are counted; anything more would be a share that
    // the stopped decoding kept.
    EXPECT_EQ(WebPictures::BytesHeld(), 30u * 20 * sizeof(Pixel));
}

TEST_F(WebPicturesDecodingTest, ACachedFileLongerThanAnyReplyIsRefusedUnread) {
    std::string padded = Bitmap(30, 20).EncodePng();
    // The zeros follow a complete PNG, so its header and pixels are sound and only the length, one
    // byte over the limit, can be the reason to refuse it.
    padded.resize(WebPictures::LongestFile + 1, '\0');
    const auto file = DataFolder() / "long.png";
    ASSERT_TRUE(Files::Write(file, padded));
    Component& host = SceneObject::Create("Host").Add<Component>();
    const auto result = std::make_shared<WebPictures::Result>();
    const RoutineHandle load = host.StartRoutine(WebPictures::Load(file, {}, result));
    // Waits for the routine to end rather than for a picture, since none is to come.
    ASSERT_TRUE(WaitUntil([&] { return !load.IsRunning(); }));
    EXPECT_FALSE(result->picture);
    EXPECT_TRUE(result->error.starts_with("it is too long for a picture")) << result->error;

    // The same picture, as long as a reply may be, is read.
    padded.pop_back();
    ASSERT_TRUE(Files::Write(file, padded));
    // The result is used again. Its picture has been null until here, so one that is found now can
    // only come from this decoding.
    host.StartRoutine(WebPictures::Decode(padded, {}, result));
    ASSERT_TRUE(WaitUntil([&] { return result->picture != nullptr; }));
}

TEST_F(WebPicturesDecodingTest, AFetchedPictureIsEncodedAndCachedAwayFromTheFrame) {
    LoopbackServer server;
    // The picture has a colour of its own, but only its size is compared once it has been through
    // the cache.
    server.Answer("/a.png", {.body = Bitmap(30, 20, {240, 150, 30, 255}).EncodePng()});
    const auto cacheFile = DataFolder() / "cache" / "a.png";
    Component& host = SceneObject::Create("Host").Add<Component>();
    // Both lanes are held up: the first hold keeps the picture from being decoded, and the second, which outlasts it,
    // keeps the cache file from being written.
    HeldLane decoding(host, Worker::Lane::Shown), caching(host, Worker::Lane::Kept);

    const auto result = std::make_shared<WebPictures::Result>();
    const RoutineHandle fetch = host.StartRoutine(WebPictures::Fetch(server.Url("/a.png"), {}, cacheFile, result));
    // Its share of the budget is taken as its decoding is queued.
    ASSERT_TRUE(WaitUntil([] { return WebPictures::BytesHeld() > 0; }));
    // With the Shown lane free the picture can be decoded, while the Kept lane still holds back
    // the file.
    decoding.Release();
    ASSERT_TRUE(WaitUntil([&] { return result->picture != nullptr; }));
    // The fetch is over as soon as its picture can be shown; the cache file follows, behind the other cache work.
    RunFrames(5);
    EXPECT_FALSE(fetch.IsRunning());
    // Anything queued on the Shown lane is through by now. A cache file written there would exist
    // already, so its absence shows that the writing waits on the Kept lane.
    ASSERT_TRUE(WaitThrough(Worker::Lane::Shown));
    EXPECT_FALSE(Files::Exists(cacheFile));

    caching.Release();
    ASSERT_TRUE(WaitUntil([&] { return Files::Exists(cacheFile); }));
    EXPECT_EQ(Bitmap::SizeOf(Files::Read(cacheFile).value_or("")), PictureSize(30, 20));
    EXPECT_TRUE(Complaints().empty());
}

// A picture that its user has dropped still counts against the budget while its cache file waits
// to be written. Otherwise a slow disk would let any number of them pile up in memory.
TEST_F(WebPicturesDecodingTest, PicturesWaitingForTheirCacheFilesStayWithinTheBudget) {
    constexpr int Side = WebPictures::LongestSide;
    // Room is how many of the largest pictures fit, and so also the index of the first one that
    // does not.
    constexpr size_t Each = size_t{Side} * Side * sizeof(Pixel), Room = WebPictures::Budget / Each;
    LoopbackServer server;
    server.Answer("/", {.body = Bitmap(Side, Side).EncodePng()});
    const auto cacheFile = [&](size_t index) { return DataFolder() / "cache" / fmt::format("{}.png", index); };
    Component& host = SceneObject::Create("Host").Add<Component>();
    // A slow disk: the cache files wait.
    HeldLane caching(host, Worker::Lane::Kept);
    // Runs one fetch to its end before it returns, so the pictures come one after another. The
    // check inside is an EXPECT because a gtest ASSERT returns void and cannot stand in a lambda
    // that returns a value.
    const auto fetch = [&](size_t index) {
        const auto result = std::make_shared<WebPictures::Result>();
        // The query makes every address different, so no fetch can share the picture of an earlier
        // one, while the server answers them all from the path "/".
        const std::string url = server.Url(fmt::format("/?picture={}", index));
        const RoutineHandle fetching = host.StartRoutine(WebPictures::Fetch(url, {}, cacheFile(index), result));
        EXPECT_TRUE(WaitUntil([&] { return !fetching.IsRunning(); }));
        return result;
    };
    // Each is let go as soon as it has come.
    for (size_t index = 0; index < Room; ++index) ASSERT_TRUE(fetch(index)->picture) << index;
    // The test holds none of these pictures any more; the waiting cache writes alone account for
    // the bytes.
    EXPECT_EQ(WebPictures::BytesHeld(), Room * Each);
    const auto refused = fetch(Room);
    EXPECT_FALSE(refused->picture);
    EXPECT_TRUE(refused->error.starts_with("the pictures already take all the memory that they may have"))
        << refused->error;

    caching.Release();
    // The count reaches zero only when the last write has let go of its picture, so the files can
    // be looked for right after.
    ASSERT_TRUE(WaitUntil([] { return WebPictures::BytesHeld() == 0; }));
    for (size_t index = 0; index < Room; ++index) EXPECT_TRUE(Files::Exists(cacheFile(index))) << index;
    // The refused picture must leave no file behind.
    EXPECT_FALSE(Files::Exists(cacheFile(Room)));
}

// Goes through the same steps twice, with a cache path that can be written and with one that
// cannot. A failed load puts the path on pause, and only a successful write ends that.
TEST_F(WebPicturesDecodingTest, AFileThatCouldNotBeLoadedIsReadAgainAtOnceOnlyOnceAFetchHasWrittenIt) {
    LoopbackServer server;
    server.Answer("/a.png", {.body = Bitmap(30, 20).EncodePng()});
    Component& host = SceneObject::Create("Host").Add<Component>();
    const auto file = DataFolder() / "cache" / "a.png";
    const auto run = [&](Routine routine) {
        const RoutineHandle running = host.StartRoutine(std::move(routine));
        EXPECT_TRUE(WaitUntil([&] { return !running.IsRunning(); }));
    };
    const auto load = [&] {
        const auto result = std::make_shared<WebPictures::Result>();
        run(WebPictures::Load(file, {}, result));
        return result;
    };
    for (const bool canBeWritten : {true, false}) {
        SCOPED_TRACE(canBeWritten ? "written" : "not written");
        // Clears what the pass before left at the path, so that the second pass can put a
        // directory there.
        std::filesystem::remove_all(file);
        if (canBeWritten) {
            ASSERT_TRUE(Files::Write(file, "not a picture"));
        } else {
            // A directory that is not empty stands where the file should go, so the write has to
            // fail.
            std::filesystem::create_directories(file / "in the way");
        }
        EXPECT_FALSE(load()->picture);
        ASSERT_TRUE(WebPictures::IsPausing(file.string()));

        auto fetched = std::make_shared<WebPictures::Result>();
        run(WebPictures::Fetch(server.Url("/a.png"), {}, file, fetched));
        // The fetch gives its picture in both passes; a cache file that cannot be written does not
        // make it fail.
        ASSERT_TRUE(fetched->picture);
        // The test's own hold has to go first, or the count awaited below would not reach zero.
        fetched.reset();
        // The store holds the picture until its file is written; the fetch that started it hears of its end a frame
        // after that.
        ASSERT_TRUE(WaitUntil([] { return WebPictures::BytesHeld() == 0; }));
        RunFrames(2);
        EXPECT_EQ(WebPictures::IsPausing(file.string()), !canBeWritten);
        // In the first pass the load finds the picture that the fetch wrote over the bad bytes; in
        // the second it still finds a directory.
        EXPECT_EQ(load()->picture != nullptr, canBeWritten);
    }
    EXPECT_TRUE(WasLogged("Files: could not write"));
}

TEST_F(WebPicturesDecodingTest, PicturesAreEncodedOnTheFrameWhileTheWorkerEncodesOthers) {
    // Surfaces of one format share one record of it, on whichever thread they are.
    const Bitmap pixels(48, 32, {240, 150, 30, 255});
    const std::string png = pixels.EncodePng();
    const auto isSame = std::make_shared<std::atomic<bool>>(true);
    Component& host = SceneObject::Create("Host").Add<Component>();
    // The lambda owns copies of the bitmap and the expected bytes, so the two threads share only
    // the atomic flag and whatever the encoder itself shares.
    const RoutineHandle encoding = host.StartRoutine(Worker::Away(
        [pixels, png, isSame] {
            // Once false, the flag stays false, and the short circuit skips the encodings that
            // remain.
            for (int time = 0; time < 200; ++time) *isSame = *isSame && pixels.EncodePng() == png;
        },
        nullptr, Worker::Lane::Kept));
    // The condition itself encodes, so this thread goes on encoding for as long as the worker
    // does.
    ASSERT_TRUE(WaitUntil([&] {
        EXPECT_EQ(pixels.EncodePng(), png);
        return !encoding.IsRunning();
    }));
    EXPECT_TRUE(*isSame);
}

// Compares processor time of this thread, not time on the clock: first for an encoding done here,
// then for a store that hands it to the worker.
TEST_F(WebPicturesDecodingTest, StoringAPictureLeavesItsEncodingToTheWorker) {
    const Bitmap photograph = Photograph(1024, 1024);
    double start = Time::ThreadSeconds();
    const std::string png = photograph.EncodePng();
    const double encoding = Time::ThreadSeconds() - start;

    std::string error;
    // PNG loses nothing, so storing the decoded picture has to give the same bytes as `png`.
    const WebPictures::Picture picture = WebPictures::Decode(png, {}, error);
    ASSERT_TRUE(picture) << error;

    Component& host = SceneObject::Create("Host").Add<Component>();
    const auto file = DataFolder() / "cache" / "photograph.png";
    start = Time::ThreadSeconds();
    const RoutineHandle store = host.StartRoutine(WebPictures::Store(file, picture));
    // The frame sleeps while the worker works, so all that this thread spends is the frame's share.
    Worker::Settle();
    EXPECT_TRUE(RunUntil([&] { return !store.IsRunning(); }));
    const double frame = Time::ThreadSeconds() - start;
    // The comparison is made inside EXPECT_TRUE, so a mismatch does not print two whole files. A
    // missing file is an empty optional, which equals no string.
    EXPECT_TRUE(Files::Read(file) == png);
    // If the encoding took 0.4 s, the frame would have to stay below 0.1 s.
    EXPECT_LT(frame, encoding / 4) << "The frame spent " << frame << " s of the encoding's " << encoding << " s";
}

// The stray bytes do not stop the decoding: the picture arrives and the log carries the decoder's
// own words.
TEST_F(WebPicturesDecodingTest, WhatTheDecoderSaysOfAFaultItReadPastIsLoggedOnceAndThePictureShown) {
    Component& host = SceneObject::Create("Host").Add<Component>();
    const auto result = std::make_shared<WebPictures::Result>();
    host.StartRoutine(WebPictures::Decode(StrayBytesJpeg(), {}, result));
    ASSERT_TRUE(WaitUntil([&] { return result->picture != nullptr; }));
    EXPECT_EQ(CountLogged("although its decoder says"), 1);
    EXPECT_TRUE(WasLogged("Corrupt JPEG data: 3 extraneous bytes"));
}

TEST_F(WebPicturesDecodingTest, FetchesOfOneAddressAtOneSizeShareOneDownloadAndItsPicture) {
    LoopbackServer server;
    for (const char* path : {"/a.png", "/b.png"}) server.Answer(path, {.body = Bitmap(30, 20).EncodePng()});
    // Counts the requests that reached the server for a path, which tells a shared download from a
    // repeated one.
    const auto asked = [&](const std::string& path) {
        return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
    };
    Component& host = SceneObject::Create("Host").Add<Component>();
    // Returns without waiting, unlike the helpers above, so that several fetches can be under way
    // together.
    const auto fetch = [&](const std::string& path, PictureSize fit) {
        auto result = std::make_shared<WebPictures::Result>();
        host.StartRoutine(WebPictures::Fetch(server.Url(path), fit, "", result));
        return result;
    };
    // While one is under way; a size of its own is asked for on its own.
    const auto first = fetch("/a.png", {}), second = fetch("/a.png", {}), smaller = fetch("/a.png", {10, 10});
    ASSERT_TRUE(WaitUntil([&] { return first->picture && second->picture && smaller->picture; }));
    // Compares the pointers: both results hold the same picture, not two equal ones.
    EXPECT_EQ(first->picture.get(), second->picture.get());
    EXPECT_EQ(smaller->picture->Width(), 10);
    // While the picture is in use.
    const auto later = fetch("/a.png", {});
    ASSERT_TRUE(WaitUntil([&] { return later->picture != nullptr; }));
    EXPECT_EQ(later->picture.get(), first->picture.get());
    // The first two fetches made one request together, the smaller size made one, and the later
    // fetch made none: 1 + 1 + 0 = 2.
    EXPECT_EQ(asked("/a.png"), 2);

    // When the one under way is given up, one of those that waited asks, and the others wait for it in turn.
    const auto givenUp = std::make_shared<WebPictures::Result>();
    const RoutineHandle asking = host.StartRoutine(WebPictures::Fetch(server.Url("/b.png"), {}, "", givenUp));
    const auto waiting = fetch("/b.png", {}), alsoWaiting = fetch("/b.png", {});
    // Stopped before any frame has run, while the other two depend on its download.
    asking.Stop();
    ASSERT_TRUE(WaitUntil([&] { return waiting->picture && alsoWaiting->picture; }));
    EXPECT_EQ(waiting->picture.get(), alsoWaiting->picture.get());
    EXPECT_FALSE(givenUp->picture);
}
