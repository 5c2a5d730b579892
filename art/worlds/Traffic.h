#pragma once

#include "kit/Catalogue.h"

/// Adds the scenery's cars, and the trash dumper with its load.
void AddTraffic(Catalogue& catalogue);
