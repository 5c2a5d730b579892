#pragma once

#include "platform/scene/Component.h"

// TODO(missions): only what others call so far.
class MissionObject : public Component {
public:
    void ResetProgress() {}
    void SaveProgress() {}
    void GetDataFromSaved() {}
    void UpdateText() {}
};
