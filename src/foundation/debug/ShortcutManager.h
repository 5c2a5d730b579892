#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

/// Debug keys: change the time scale, toggle invincibility, kill the runner.
class ShortcutManager : public Component {
public:
    struct Shortcuts {
        enum class ShortcutType { TimeScale, Invincibility, InstaDeath };

        std::string Label;
        Key keyCode = Key::F1;
        ShortcutType type = ShortcutType::TimeScale;
        float TimeScaleAmount = 1;

        void RunShortcut() const;
    };

    /// The run controller answers these.
    static inline Signal<> InvincibilityToggled, DeathRequested;

    std::vector<Shortcuts> shortcuts;

    /// Puts the usual keys into the scene, in a debug build only.
    static void Assemble();

private:
    void FrameStep() override;
};
