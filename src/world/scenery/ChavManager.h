#pragma once

#include <vector>

#include "world/scenery/Chav.h"

class stCell;

/// Puts walkers on cells, and parks those that are done for reuse.
class ChavManager : public Component {
public:
    std::vector<Template> chavTemplates;
    Template shadowTemplate;
    std::vector<Handle<Chav>> Chavs, InactiveChavs;

    /// At a random place along the cell, or at the given one.
    void AddChav(const stCell& cell);
    void AddChav(const stCell& cell, int index);
    Chav& InstantiateNewChav(int index);
    void OnUpdate();
    /// Parks the walker at this position of Chavs if it is done.
    void UpdateChav(size_t index);
    /// Parks every walker.
    void DestroyAll();

private:
    void Start(const stCell& cell, int slot);
};
