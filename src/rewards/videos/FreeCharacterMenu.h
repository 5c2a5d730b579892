#pragma once

#include "menus/stack/IMenu.h"

class Image;
class Text;

/// The screen of the character that only videos unlock. It shows the count; the video helper keeps it.
class FreeCharacterMenu : public IMenu {
public:
    static constexpr int CharacterId = 8;
    static constexpr int VideosToWatch = 20;

    static void Assemble();

    void Show() override;
    void Hide() override;
    void UpdateText();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override { UpdateText(); }

    Handle<Text> videosWatchedTxt;
    Handle<Image> m_Progress;
    Handle<SceneObject> m_Holder, m_Character;
};
