/*
 * Asks for an age with a slider, stores it and opens the consent form. The slider's lower limit
 * doubles as the sign that it has been moved: OnSliderChange raises it to 1, and FrameStep enables
 * the okay button only while it is above zero.
 */
#include "services/age/SliderAgePage.h"

#include "menus/stack/NMenuManager.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "services/age/PlayersAge.h"
#include "world/run/csVeskRun.h"

void SliderAgePage::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("SliderAgePage");
    auto& page = layout.Root().Add<SliderAgePage>();
    layout.Bind(page.Parent, "AgePage3");
    layout.Bind(page.AgeSlider, "AgeSlider");
    layout.Bind(page.AgeText, "AgeText");
    page.OkayButton = &layout.OnClick("OkayButton", &page, &SliderAgePage::OkayButtonClicked);
    page.AgeSlider->onValueChanged.Connect(&page, [&page](float) { page.OnSliderChange(); });
    Scenes::Find<csVeskRun>()->AgePage3 = page.Parent;
}

void SliderAgePage::FrameStep() {
    OkayButton->interactable = AgeSlider->minValue > 0;
}

void SliderAgePage::OnSliderChange() {
    AgeSlider->minValue = 1;
    // At the slider's top value a plus sign follows, as in "99+" for a maximum of 99; the stored
    // age is the bare number.
    AgeText->text =
        fmt::format("{}{}", RoundToInt(AgeSlider->Value()), AgeSlider->Value() == AgeSlider->maxValue ? "+" : "");
}

void SliderAgePage::OkayButtonClicked() {
    StorePlayersAge(RoundToInt(AgeSlider->Value()));
    ClosePopup();
}

void SliderAgePage::ClosePopup() {
    PlayerData::AssignedAge = true;
    Parent->SetActive(false);
    NMenuManager::Manager->DisplayConsentForm();
}
