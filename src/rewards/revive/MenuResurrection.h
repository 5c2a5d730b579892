#pragma once

#include "menus/stack/IMenu.h"

// TODO(rewards): only what others call so far.
class MenuResurrection : public IMenu {
public:
    Handle<SceneObject> LoadingAd;
};
