#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// Sets the speed of the clip that its model plays by itself.
class SlowAnimation : public Component {
public:
    float Speed = 0;

private:
    void StartStep() override;
};

/// Has its model play one of several clips.
class PickRandomAnimation : public Component {
public:
    std::vector<std::string> Animations;

private:
    void StartStep() override;
};
