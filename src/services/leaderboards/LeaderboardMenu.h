#pragma once

#include "menus/stack/IMenu.h"

// TODO(services): only what others call so far.
class LeaderboardMenu : public IMenu {};
