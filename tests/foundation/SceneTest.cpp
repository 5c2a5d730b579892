/*
 * Covers the scene services: singletons, pooled copies, pop-ups, shortcuts, the debugging aids and
 * shared textures. Most tests create objects, run a frame so that creation and destruction take
 * effect, and then look at counters, handles or log lines. Handles and weak pointers are used to
 * watch objects that are expected to vanish, since they turn empty without keeping their target
 * alive. The texture tests share a fixture that writes its pictures to the data folder and
 * redirects a resource path there.
 */
#include <thread>

#include "foundation/debug/QLDebug.h"
#include "foundation/debug/QLStopWatchProfiler.h"
#include "foundation/debug/ShortcutManager.h"
#include "foundation/events/SceneObjectActivator.h"
#include "foundation/helpers/QLUtility.h"
#include "foundation/resources/QLSmartMaterial.h"
#include "foundation/resources/SmartTexture2D.h"
#include "foundation/scene/PoolingManager.h"
#include "foundation/scene/Singleton.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/ui/widgets/Text.h"
#include "support/EngineTest.h"

namespace {

using SceneTest = EngineTest;

struct Keeper : Singleton<Keeper> {
    // These count over all instances, and nothing here sets them back. The exact numbers expected
    // below assume a process in which no earlier test has made a Keeper.
    static inline int constructed = 0, started = 0;

    void Constructor() override { ++constructed; }
    void StartStep() override { ++started; }
};

TEST_F(SceneTest, ASingletonIsMadeOnFirstUseAndNotWhileQuitting) {
    const Handle<Keeper> first = Keeper::Instance();
    EXPECT_EQ(first->Object().name, "Keeper");
    // The handle is to the object, not the component: a second singleton takes its whole object
    // with it, and its Constructor is not run.
    const Handle<SceneObject> duplicate = &SceneObject::Create("Duplicate").Add<Keeper>().Object();
    RunFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Keeper::constructed, 1);
    EXPECT_EQ(Keeper::started, 1);

    first->Object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(Keeper::InstanceExists());
    // Once the old instance is gone, asking again makes a new one, which raises the count to 2.
    ASSERT_NE(Keeper::Instance(), nullptr);
    EXPECT_EQ(Keeper::constructed, 2);

    // Quitting has to be announced before the scene is cleared; otherwise the next request would
    // make a new object, as it did above.
    Scenes::TellQuit();
    Scenes::Clear();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(SceneTest, ASingletonIsFoundBeforeItsCreationStep) {
    // Creation steps are held back while assembling, so Instance has to find a component that has
    // not registered itself and is inactive as well.
    Scenes::Assemble([] {
        SceneObject& hidden = SceneObject::Create("Hidden");
        hidden.SetActive(false);
        const Keeper& first = hidden.Add<Keeper>();
        SceneObject::Create("Second").Add<Keeper>();
        EXPECT_EQ(Keeper::Instance(), &first);
    });
    RunFrames(1);
    // The second Keeper is gone after the frame, and the inactive first one remains.
    EXPECT_EQ(Scenes::FindAll<Keeper>().size(), 1u);
    EXPECT_EQ(Keeper::constructed, 1);
}

TEST_F(SceneTest, APoolReusesTheFirstFreeCopy) {
    PoolingManager::Assemble();
    const Template crate("Crate", [](SceneObject&) {});
    const ManagedObject first = PoolingManager::Create(crate);
    const ManagedObject second = PoolingManager::Create(crate);
    EXPECT_NE(first, second);
    // Both copies are in use, so none is free to be handed out.
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(crate));

    first->transform().SetLocalScale(Vec3(2));
    PoolingManager::Recycle(second);
    // Recycling by template puts back the copies still in use, here the first.
    PoolingManager::Recycle(crate);
    EXPECT_FALSE(first->SceneObject().IsActiveSelf());
    // Both copies are free now. The first made is chosen, although the second was recycled
    // earlier.
    EXPECT_EQ(PoolingManager::Create(crate, {1, 2, 3}), first);
    EXPECT_TRUE(first->SceneObject().IsActiveSelf());
    EXPECT_EQ(first->transform().Position(), Vec3(1, 2, 3));
    // A reused copy gets a new position but keeps the scale of its last use, so a caller who
    // changes the scale must set it again.
    EXPECT_EQ(first->transform().LocalScale(), Vec3(2));

    // This copy is destroyed behind the pool's back while it is free. The pool must notice and
    // make another, as the first is in use.
    second->SceneObject().Destroy();
    RunFrames(1);
    EXPECT_NE(PoolingManager::Create(crate), second);

    PoolingManager::_NUKE();
    RunFrames(1);
    // The managed object outlives its scene object, so this emptied field shows that the copy is
    // dead. Recycling such a copy must do no harm to later ones.
    EXPECT_FALSE(first->m_CachedSceneObject);
    PoolingManager::Recycle(first);
    EXPECT_TRUE(PoolingManager::Create(crate)->m_CachedSceneObject);
}

struct Popup : PopUpActivator<Popup> {
    int opened = 0;

    void Open() override {
        PopUpActivator::Open();
        ++opened;
    }
};

TEST_F(SceneTest, AnOpeningWaitsForTheFirstInstanceUnlessItIsForNow) {
    // No instance exists yet, so the request is kept and opens the first one added. The second
    // finds nothing waiting.
    Popup::Activate();
    const Popup& first = SceneObject::Create("First").Add<Popup>();
    const Popup& second = SceneObject::Create("Second").Add<Popup>();
    // With true the request goes to the instances that exist now, bringing the counts to 2 and 1,
    // and is not kept for the third.
    Popup::Activate(true);
    EXPECT_EQ(first.opened, 2);
    EXPECT_EQ(second.opened, 1);
    EXPECT_EQ(SceneObject::Create("Third").Add<Popup>().opened, 0);
}

TEST_F(SceneTest, ShortcutsOnOneKeyAllRun) {
    using enum ShortcutManager::Shortcuts::ShortcutType;
    int deaths = 0;
    ShortcutManager::DeathRequested.Connect(this, [&] { ++deaths; });
    SceneObject::Create("Keys").Add<ShortcutManager>().shortcuts = {
        {"", Key::F1, TimeScale, 2}, {"", Key::F1, InstaDeath}, {"", Key::F2, TimeScale, 5}};
    Input::FeedKey(Key::F1, true);
    // The key stays down for three frames, but a shortcut acts only on the press, hence one death.
    // The F2 entry must not touch the time scale.
    RunFrames(3);
    EXPECT_EQ(Time::Scale, 2);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SceneTest, TheOnScreenLogKeepsItsLatestLines) {
    for (int line = 1; line <= 51; ++line) QLDebug::Instance()->AddLog(std::to_string(line));
    const std::string& shown = Scenes::Find<Text>()->text;
    EXPECT_TRUE(shown.starts_with("2\n3\n") && shown.ends_with("50\n51\n")) << shown;
}

TEST_F(SceneTest, AProfilerStopsItsWatchAtTheFirstStop) {
    std::vector<std::string> lines;
    Log::Written.Connect(this, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    QLStopWatchProfiler profiler("Load");
    profiler.Stop();
    // Were the watch still running, the second line would show about 5 ms more than the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    profiler.Stop();
    // Two stops give two lines, so creating the profiler logs nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Profiler Stopping [Load]: ") && lines[0].ends_with(" ms")) << lines[0];
    EXPECT_EQ(lines[1], lines[0]);
}

TEST_F(SceneTest, AnExceptionReportTakesInTheNestedOne) {
    // The report below logs exceptions on purpose, which the fixture has to be told to accept.
    AllowExceptions();
    try {
        try {
            throw std::out_of_range("inner");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& error) {
        QLDebug::DumpException(error);
    }
    // One report for the outer exception and one for the nested one.
    ASSERT_EQ(CountLogged("Exception Data"), 2);
    // The text holds a backslash and an n, because the line breaks of the report are escaped in
    // the log.
    EXPECT_TRUE(WasLogged("Message: inner\\nException Type: std::out_of_range"));
}

class TextureTest : public EngineTest {
protected:
    TextureTest() {
        Resources::Redirect("pictures", DataFolder());
        Files::Write(DataFolder() / "wall.png", Bitmap(8, 8, {255, 0, 0, 255}).EncodePng());
        // The small variant is half as wide, so the width of a loaded texture tells which file it
        // came from.
        Files::Write(DataFolder() / "wall-sd.png", Bitmap(4, 4).EncodePng());
    }
};

TEST_F(TextureTest, MaterialsShareATextureUntilTheLastUnloads) {
    const QLSmartMaterial first{std::make_shared<MaterialTextures>(), "pictures/wall"};
    const QLSmartMaterial second{std::make_shared<MaterialTextures>(), "pictures/wall", "pictures/missing"};
    first.Load();
    second.Load();
    // Loading twice must not count twice: one Unload has to be enough to let go of the texture.
    second.Load();
    const std::weak_ptr<const Texture> texture = first.Mat->mainTexture;
    EXPECT_EQ(second.Mat->mainTexture, texture.lock());
    // A missing second picture is logged, yet the main texture is loaded all the same.
    EXPECT_TRUE(WasLogged("Problem loading texture from path: pictures/missing"));

    first.Unload();
    EXPECT_FALSE(texture.expired());
    second.Unload();
    EXPECT_TRUE(texture.expired());
}

TEST_F(TextureTest, TheLowestQualityPrefersTheSmallVariant) {
    for (const auto& [quality, width] : {std::pair{0, 4}, {1, 8}}) {
        Application::qualityLevel = quality;
        SmartTexture2D texture("pictures/wall");
        EXPECT_EQ(texture.Texture()->Width(), width);
        // The multiplier makes up for the smaller file: 2 * 4 and 1 * 8 both give the full width.
        EXPECT_EQ(texture.SizeMultiplier * width, 8);
    }
}

TEST_F(TextureTest, APlaneTakesTheColoursOfItsTexture) {
    const Mesh& mesh = *QLUtility::CreatePlaneWithTexture("pictures/wall")->Get<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh.LocalBounds().Size(), Vec3(10, 0, 10));
    EXPECT_EQ(mesh.Vertices().back().colour, glm::u8vec4(255, 0, 0, 255));
}

}  // namespace
