/*
 * Loads two files with the same bytes, the first while large blocks are refused to the worker and
 * the second after that. The failure has to end as a result with an error, a log line and a pause
 * for that file, and must not stop the second load.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "short-of-memory/ShortOfMemory.h"
#include "support/CraftedPictures.h"
#include "support/EngineTest.h"

namespace {

class WebPicturesDecodingTest : public EngineTest {};

}  // namespace

TEST_F(WebPicturesDecodingTest, ADecodingThatFailsCostsThatPictureAloneAndTheWorkerGoesOn) {
    // Interlaced, it is unpacked whole before it is made smaller: 12 MiB in one block.
    const std::string interlaced = OrangePng({"interlaced", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7}, 2048, 1536);
    const auto failing = DataFolder() / "failing.png", next = DataFolder() / "next.png";
    ASSERT_TRUE(Files::Write(failing, interlaced) && Files::Write(next, interlaced));
    Component& host = SceneObject::Create("Host").Add<Component>();

    const auto failed = std::make_shared<WebPictures::Result>();
    {
        // The limit of 8 MiB lies below the 12 MiB block, so that one fails while smaller ones
        // pass. The wait stays inside this scope, or the limit could be lifted before the decoding
        // starts.
        const ShortOfMemory shortOfMemory(8 << 20);
        const RoutineHandle load = host.StartRoutine(WebPictures::Load(failing, {64, 48}, failed));
        ASSERT_TRUE(WaitUntil([&] { return !load.IsRunning(); }));
    }
    EXPECT_FALSE(failed->picture);
    EXPECT_TRUE(failed->error.starts_with("its decoding failed: std::bad_alloc")) << failed->error;
    EXPECT_TRUE(WasLogged(fmt::format("The picture {} cannot be used: its decoding failed", failing.string())));
    EXPECT_TRUE(WebPictures::IsPausing(failing.string()));
    EXPECT_EQ(WebPictures::BytesHeld(), 0u);

    const auto loaded = std::make_shared<WebPictures::Result>();
    host.StartRoutine(WebPictures::Load(next, {64, 48}, loaded));
    ASSERT_TRUE(WaitUntil([&] { return loaded->picture != nullptr; }));
    // 2048 by 1536 divided by 32 is just 64 by 48.
    EXPECT_EQ(loaded->picture->Width(), 64);
}
