#include "kit/Kit.h"

// TODO(obstacles)
void AddObstacles(Catalogue&) {}
