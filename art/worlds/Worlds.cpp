#include "kit/Kit.h"

// TODO(worlds)
void AddWorlds(Catalogue&) {}
