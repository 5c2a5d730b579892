#pragma once

#include "menus/stack/IMenu.h"

class Text;

/// Sells one hoverboard for coins, or offers a video for a pack. It is shown beside the stack.
class HoverboardPopup : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void ClosePopup();
    void CoinsForBoard();
    void WatchVideoForBoard();

private:
    void Bind(const Layout& layout) override;
    void FrameStep() override;
    void UpdateAmount();

    Handle<Text> OwnedBoardsAmount;
};
