/*
 * Runs debug actions from a table of function keys that is checked at each frame step. The time
 * scale is set directly, while invincibility and death are only raised as signals for others to
 * answer.
 */
#include "foundation/debug/ShortcutManager.h"

#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

void ShortcutManager::Shortcuts::RunShortcut() const {
    switch (type) {
        case ShortcutType::TimeScale: Time::Scale = TimeScaleAmount; break;
        case ShortcutType::Invincibility: InvincibilityToggled.Raise(); break;
        case ShortcutType::InstaDeath: DeathRequested.Raise(); break;
    }
}

void ShortcutManager::Assemble() {
    const Scenes::Assembly assembly;
    // Without the component no key is polled, so other builds have no shortcuts.
    if (!Application::IsDebugBuild) return;
    using enum Shortcuts::ShortcutType;
    // Entries that give no time scale keep the default of 1, which RunShortcut reads for TimeScale
    // alone.
    SceneObject::Create("ShortcutManager").Add<ShortcutManager>().shortcuts = {
        {"Slow motion", Key::F1, TimeScale, 0.25f},
        {"Normal speed", Key::F2, TimeScale, 1},
        {"Fast forward", Key::F3, TimeScale, 3},
        {"Invincibility", Key::F4, Invincibility},
        {"Crash", Key::F5, InstaDeath},
    };
}

void ShortcutManager::FrameStep() {
    for (const Shortcuts& shortcut : shortcuts) {
        // There is no early exit, so two entries with the same key would both run, in table order.
        if (Input::WentDown(shortcut.keyCode)) shortcut.RunShortcut();
    }
}
