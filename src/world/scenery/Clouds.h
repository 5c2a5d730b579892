#pragma once

#include <vector>

#include "foundation/scene/QLManagedSceneObject.h"

/// Scatters pooled clouds over the track.
class Clouds : public Component {
public:
    static inline Handle<Clouds> m_Instance;

    std::vector<Template> cloudTemplates;

    /// High above one place, 0 to 8, of a three by three grid around `pos`; none when the scene has no clouds.
    static ManagedObject SpawnCloud(Vec3 pos, Quat rot, int posInGrid);

private:
    void CreationStep() override { m_Instance = this; }
};
