#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ButtonEventHandler;
class Image;

/// The loader for sponsored web pages: a bar that fills in a set time, after which it loads the scene "Demo".
class LoadWebGame : public Component {
public:
    static void Assemble();

private:
    void StartStep() override;
    void FrameStep() override;

    void OnSponsorClick(ButtonEventHandler* /*sender*/) {}
    void CoverScreen() const;
    void ShowSpinners(bool shown) const;
    Routine Load();
    Routine FillLoadingBar(float barLoadingTime);

    Handle<SceneObject> m_Background, m_LoaderParent, m_LoadingLabel;
    std::vector<Handle<SceneObject>> m_Spinners;
    Handle<Image> m_LoadingBar;
    Handle<ButtonEventHandler> SponsorButton;
};
