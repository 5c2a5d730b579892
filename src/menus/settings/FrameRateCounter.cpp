/*
 * Counts frames against real time and, once at least half a second has passed, writes the average
 * rate to a text and starts over.
 */
#include "menus/settings/FrameRateCounter.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float SampleSeconds = 0.5f;

}  // namespace

void FrameRateCounter::FrameStep() {
    ++m_Frames;
    m_Seconds += Time::RealDelta();
    if (m_Seconds < SampleSeconds) return;
    // Dividing by the time really gathered, not by SampleSeconds, keeps a late frame from skewing
    // the rate: 31 frames in 0.62 seconds give 50.
    Object().GetInChildren<Text>()->text = fmt::format("{} FPS", RoundToInt(static_cast<float>(m_Frames) / m_Seconds));
    m_Frames = 0;
    m_Seconds = 0;
}
