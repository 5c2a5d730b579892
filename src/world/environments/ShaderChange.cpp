/*
 * Writes the horizon's bend to two global shader values, once when it is fixed, or at each fixed
 * step from a routine that starts its own successor.
 */
#include "world/environments/ShaderChange.h"

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int StepsEachWay = 1000;
constexpr float SidewaysStep = 0.002f;
constexpr float DownStep = 0.001f;

}  // namespace

void ShaderChange::StartStep() {
    if (!Dynamic) return Bend(1, 0.5f);
    Bend(-1, 0);
    StartMoving();
}

void ShaderChange::StartMoving() {
    StartRoutine(Swing());
}

Routine ShaderChange::Swing() {
    // 1000 steps of 0.002 take the sideways value from -1 to 1, and the second pass brings it
    // back, so the next swing starts from the same place. A dip goes from 0 to 1 and back.
    for (const float way : {1.0f, -1.0f}) {
        for (int step = 0; step < StepsEachWay; ++step) {
            co_await NextFixedStep();
            Bend(m_Sideways + way * SidewaysStep, m_Down + (usingY ? way * DownStep : 0));
        }
    }
    if (Random::Range(0, 10) >= 6) {
        // A draw that passes flips usingY only once lastYuseState has caught up with it, so every
        // second such draw makes the change.
        if (lastYuseState == usingY) {
            usingY = !usingY;
        } else {
            lastYuseState = usingY;
        }
    }
    StartMoving();
}

void ShaderChange::Bend(float sideways, float down) {
    Renderer::SetGlobal("_xVal", m_Sideways = sideways);
    Renderer::SetGlobal("_yVal", m_Down = down);
}
