#pragma once

#include "menus/stack/IMenu.h"

// TODO(missions): only what others call so far.
class MissionMenu : public IMenu {};
