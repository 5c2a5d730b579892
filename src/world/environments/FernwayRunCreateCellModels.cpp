/*
 * Turns a cell's type into a pooled model, placed at the cell's position and turned to its
 * direction. CreateCellModels takes a tile from the environment through TemplateFor, or hands an
 * AreaTransition to ChangeSubTheme, which draws the next sub-theme and places the tile that leads
 * there. The sub-theme is shared through GameData and applies to the cells built afterwards, so
 * the order in which cells are given models matters.
 */
#include "world/environments/FernwayRunCreateCellModels.h"

#include <numeric>

#include "foundation/scene/PoolingManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/state/GameData.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int MostThemeDraws = 1000;

void PlaceModel(stCell& cell, const Template& model) {
    if (!model) return;
    cell.SetCellModel(PoolingManager::Create(model, cell.CellPosition, Euler(0, YawOf(cell.CellDirection), 0)));
}

}  // namespace

void FernwayRunCreateCellModels::CreateCellModels(stCell& cell) {
    const auto previous = cell.Previous();
    // The first cell after a transition that crossed into another theme opens the new world with
    // its start tile.
    if (previous && previous->CellTheme != GameData::CurrentTheme && previous->CellType == enCellType::AreaTransition) {
        cell.CellType = enCellType::StartTile;
    }
    // ChangeSubTheme overwrites this for a transition, so such a cell carries the area it leads
    // to.
    cell.cellSubTheme = GameData::CurrentSubTheme;
    if (cell.CellType == enCellType::AreaTransition) return ChangeSubTheme(cell);

    // The tile is placed before the switch below, so the last tutorial cell is still chosen under
    // the old sub-theme.
    PlaceModel(cell, TemplateFor(cell));
    if (cell.CellType == enCellType::TutorialEnd) {
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
        csVeskRun::Instance->ClearUninitilized();
    }
}

Template FernwayRunCreateCellModels::TemplateFor(const stCell& cell) {
    const csVeskRun& run = *csVeskRun::Instance;
    switch (cell.CellType) {
        case enCellType::StartTile: return run.environment->GetStartTile();
        case enCellType::RunA: return run.environment->GetRandomRunATile();
        case enCellType::RunB:
        case enCellType::TutorialEnd: return run.environment->GetRandomRunBTile();
        case enCellType::RunC: return run.environment->GetRandomRunCTile();
        case enCellType::Resurect: return run.environment->GetResurect();
        case enCellType::Home:
            return run.environments[csVeskRun::GetEnviromentIndexFromTheme(GameData::CurrentTheme)]->GetHome();
        default: return {};
    }
}

enCellSubTheme FernwayRunCreateCellModels::ChooseNextSubTheme() {
    // A tunnel leads back to the inner city whatever its own list of transitions holds.
    if (GameData::CurrentSubTheme == enCellSubTheme::Tunnel) return enCellSubTheme::InnerCity;
    const auto& choices = csVeskRun::Instance->environment->SetFor(GameData::CurrentSubTheme).availableTransitions;
    if (!choices.empty()) return Random::Pick(choices);
    Log::Error("KTEnv: {} leads nowhere, so the run goes on in InnerCity", EnumName(GameData::CurrentSubTheme));
    return enCellSubTheme::InnerCity;
}

void FernwayRunCreateCellModels::ChangeSubTheme(stCell& cell) {
    csVeskRun& run = *csVeskRun::Instance;
    Log::Info("KTEnv: Area Trans {}", EnumName(GameData::CurrentSubTheme));
    if (GameData::CurrentTheme != enCellTheme::City) ++run.transitionsSinceLastTheme;
    // The counter reaches the maximum before it wraps: with a maximum of 3 it runs 1, 2, 3, 0.
    if (run.transitionsSinceLastTheme > run.maxTransitionsBetweenThemes) run.transitionsSinceLastTheme = 0;

    const enCellSubTheme next = ChooseNextSubTheme();
    // GetTransition reads the area being left from GameData, so this must come before the
    // sub-theme is changed.
    PlaceModel(cell, run.environment->GetTransition(next, GameData::CurrentTheme));
    GameData::CurrentSubTheme = cell.cellSubTheme = cell.ToTheme = next;
    run.ClearUninitilized();
}

enCellTheme FernwayRunCreateCellModels::GetNewTheme(std::span<const enCellTheme> newThemes) {
    const csVeskRun& run = *csVeskRun::Instance;
    // A locked world, or an index beyond newThemes, is drawn again; the limit ends the loop when
    // every world is locked.
    for (int draw = 0; draw < MostThemeDraws; ++draw) {
        size_t index = Choose(run.environment->transitionChance);
        // When all weights are zero, Choose runs past the last one; the first world stands in and
        // keeps the lookup in range.
        if (index >= ThemeCount) index = 0;
        if (run.environments[index]->isUnlocked && index < newThemes.size()) return newThemes[index];
    }
    return run.environment->theme;
}

size_t FernwayRunCreateCellModels::Choose(std::span<const float> probs) {
    // Weights 1, 3 and 4 with a random value of 0.25 start at 2: the 1 is passed, 1 remains, and
    // as that is below 3 the answer is index 1. An entry of weight zero is passed over.
    float remaining = std::accumulate(probs.begin(), probs.end(), 0.0f) * Random::Value();
    size_t index = 0;
    while (index < probs.size() && probs[index] <= remaining) remaining -= probs[index++];
    return index;
}
