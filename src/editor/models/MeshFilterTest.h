#pragma once

#include <memory>
#include <vector>

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

/// Shows a list of meshes on one object in turn, a second each. It does nothing without meshes or a renderer.
class MeshFilterTest : public Component {
public:
    Handle<SceneObject> m_baseSceneObject;
    std::vector<std::shared_ptr<const Mesh>> m_MeshArray;

private:
    void FrameStep() override {
        m_Timer += Time::Delta();
        if (m_Timer < 1) return;
        m_Timer = 0;
        MeshRenderer* renderer = m_baseSceneObject ? m_baseSceneObject->Get<MeshRenderer>() : nullptr;
        if (renderer && !m_MeshArray.empty()) renderer->mesh = m_MeshArray[m_MeshArrayIndex++ % m_MeshArray.size()];
    }

    size_t m_MeshArrayIndex = 0;
    float m_Timer = 0;
};
