/*
 * Builds the objects that a run needs and lists the loading work that can be spread over frames.
 * AssembleRunWorld registers the component names, makes the pools and the coin manager, and then
 * assembles the scenery and the run controller with its loaders, environments and templates.
 * RunWorldPreparations only returns jobs; the models are read when the caller runs them.
 */
#include "world/run/RunWorld.h"

#include "foundation/debug/ShortcutManager.h"
#include "foundation/scene/PoolingManager.h"
#include "platform/core/EnumNames.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "world/coins/CoinCheck.h"
#include "world/coins/GameCoinManager.h"
#include "world/documents/QLSegmentLoader.h"
#include "world/documents/QLTileLoader.h"
#include "world/environments/FernwayRunCreateCellModels.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/environments/ShaderChange.h"
#include "world/pickups/PortalClass.h"
#include "world/pickups/ShoppingItem.h"
#include "world/scenery/ChavManager.h"
#include "world/scenery/VKTrashDumperManager.h"

namespace {

/// The first world's models are read in this many frames of the loading screen.
constexpr size_t PreparationCount = 8;

// CoinCheck is added in code and pointed at two children of the coin, so the model must contain
// nodes named "Coin1" and "Coin2".
Template CoinTemplate() {
    return Template::Load("Pickups/Coin").With([](SceneObject& coin) {
        auto& look = coin.Add<CoinCheck>();
        look.Coin1 = &coin.Require("Coin1");
        look.Coin2 = &coin.Require("Coin2");
    });
}

csVeskRun::Powerups PowerupTemplates() {
    // Designated initializers must follow the order in which Powerups declares its fields, so a
    // new entry has to go in its proper position.
    return {
        .CoinMultiplierTemplate = Template::Load("Pickups/CoinMultiplier"),
        .DailyTaskLetter = Template::Load("Pickups/Letter"),
        .MagnetTemplate = Template::Load("Pickups/Magnet"),
        .ScoreMultiplierTemplate = Template::Load("Pickups/ScoreMultiplier"),
        .DoubleJump = Template::Load("Pickups/DoubleJump"),
    };
}

void AssembleScenery() {
    const Scenes::Assembly assembly;
    auto& horizon = SceneObject::Create("Horizon").Add<ShaderChange>();
    horizon.Dynamic = true;
    horizon.usingY = true;

    auto& dumper = SceneObject::Create("TrashDumperManager").Add<VKTrashDumperManager>();
    dumper.vehicleTemplate = Template::Load("Scenery/TrashDumper");
    for (const char* path : {"Scenery/Trash1", "Scenery/Trash2", "Scenery/Trash3"}) {
        dumper.trashTemplates.push_back(Template::Load(path));
    }
    dumper.DustParticles = &SceneObject::Create("Dust", &dumper.Object()).Add<ParticleSystem>("DustParticles");
    // The dust starts switched off, though its particle system is already in place.
    dumper.DustParticles->Object().SetActive(false);

    auto& walkers = SceneObject::Create("ChavManager").Add<ChavManager>();
    walkers.chavTemplates = {Template::Load("Scenery/Walker")};
    walkers.shadowTemplate = Template::Load("Props/Shadow");
}

void AssembleController() {
    const Scenes::Assembly assembly;
    SceneObject& object = SceneObject::Create("RunController");
    object.Add<QLTileLoader>();
    object.Add<QLSegmentLoader>();
    object.Add<FernwayRunCreateCellModels>();

    auto& run = object.Add<csVeskRun>();
    // The transform does not check the length of the target: environments needs a slot for each
    // theme, and the slots are filled in the order of EnumValues.
    std::ranges::transform(EnumValues<enCellTheme>(), run.environments.begin(),
                           [](enCellTheme theme) { return &FernwayRunEnvironment::Of(theme); });
    run.portal = &Template::Load("Pickups/Portal").Instantiate().Add<PortalClass>();
    run.PowerupTemplates = PowerupTemplates();
    // This template carries no model of its own; ShoppingItem::SetType adds the one for the chosen
    // kind.
    run.shoppingListTemplate = Template("ShoppingItem", [](SceneObject& item) { item.Add<ShoppingItem>(); });
    run.eventTokenTemplate = Template::Load("Pickups/EventToken");
}

void PreloadShareOfFirstWorld(size_t share) {
    const auto models = FernwayRunEnvironment::Of(enCellTheme::Islands).Templates();
    // Stepping by the number of shares gives each model to exactly one share. With 20 models,
    // share 3 reads 3, 11 and 19; a share that starts beyond the end reads nothing.
    for (size_t i = share; i < models.size(); i += PreparationCount) models[i].Preload();
}

void PreloadShoppingItems() {
    for (const auto kind : EnumValues<csVeskRun::SHOPPINGITEMTYPE>()) {
        // The path comes from the function that SetType uses, so the two cannot drift apart.
        Template::Load(ShoppingItem::ModelPath(kind)).Preload();
    }
}

}  // namespace

void AssembleRunWorld() {
    const Scenes::Assembly assembly;
    // The names are registered before the steps below load any templates.
    RegisterWorldComponents();
    PoolingManager::Assemble();
    ShortcutManager::Assemble();
    SceneObject::Create("CoinManager").Add<GameCoinManager>().coinTemplate = CoinTemplate();
    AssembleScenery();
    AssembleController();
}

std::vector<Scenes::Job> RunWorldPreparations() {
    std::vector<Scenes::Job> jobs{PreloadShoppingItems};
    // Each job copies its share, because the loop variable is gone by the time the job runs.
    for (size_t share = 0; share < PreparationCount; ++share)
        jobs.emplace_back([share] { PreloadShareOfFirstWorld(share); });
    return jobs;
}
