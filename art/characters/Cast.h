#pragma once

#include "characters/Figure.h"

/// The figure of every character, and the hoverboards that ride under them.

// The people.
Figure Goldie();
Figure Kai();
Figure Juno();
Figure Coral();
Figure Itza();
Figure Hex();
Figure Nova();
Figure Tourist();

// The others.
Figure Bolt();
Figure Pip();
Figure Bruno();
Figure Rorez();

void AddBoards(Catalogue& catalogue);
