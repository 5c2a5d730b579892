#pragma once

#include "kit/Model.h"

/// How to build the model that the game finds at a path. Recipes run on any thread.
struct Recipe {
    std::string path;
    std::function<Model()> build;
};

using Catalogue = std::vector<Recipe>;

// Each is defined in its own folder.
void AddWorlds(Catalogue& catalogue);
void AddObstacles(Catalogue& catalogue);
void AddCharacters(Catalogue& catalogue);
void AddProps(Catalogue& catalogue);

inline Catalogue FullCatalogue() {
    Catalogue catalogue;
    for (auto add : {AddWorlds, AddObstacles, AddCharacters, AddProps}) add(catalogue);
    return catalogue;
}
