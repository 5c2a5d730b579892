/*
 * Switches the state and its two children before the signal, so that handlers see the new state.
 */
#include "platform/ui/controls/Toggle.h"

void Toggle::SetOn(bool on) {
    if (on == m_On) return;
    SetOnSilently(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    m_On = on;
    if (SceneObject* shownWhenOn = Object().Find("On")) shownWhenOn->SetActive(on);
    if (SceneObject* shownWhenOff = Object().Find("Off")) shownWhenOff->SetActive(!on);
}
