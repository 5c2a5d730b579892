/*
 * Wires both back buttons to one handler, which does nothing while the panel itself is switched
 * off.
 */
#include "menus/legacy/MenuWhatsNew.h"

#include "menus/stack/NMenuManager.h"
#include "platform/ui/Ui.h"

void MenuWhatsNew::StartStep() {
    for (Button* button : {Back, Back2}) button->onClick.Connect(this, &MenuWhatsNew::OnBackBttnPressed);
}

void MenuWhatsNew::OnBackBttnPressed() {
    if (WhatsNewPanel->IsActiveSelf() && !NMenuManager::Manager->CloseOverlay()) WhatsNewPanel->SetActive(false);
}
