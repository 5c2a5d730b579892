#pragma once

#include <memory>
#include <vector>

#include "foundation/scene/QLManagedSceneObject.h"

class stCell;

struct CarSceneryObject {
    ManagedObject Mesh;
    /// In crossings a second.
    float Speed = 1;
    /// How far across, from 0 to 1.
    float Timer = 0;
};

/// Drives evenly spaced cars across a cell, over and over.
class CarSceneryObjectManager : public Component {
public:
    Template carTemplate;
    std::vector<CarSceneryObject> m_CarMeshes;

    void OnConstruct(int numCars, stCell& cell);
    void OnUpdate();
    void SetCarPosition(const CarSceneryObject& car) const;
    void Release();

private:
    std::weak_ptr<stCell> CurrentCell;
};
