#pragma once

#include "menus/stack/IMenu.h"

class Button;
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
    void StartStep() override;
    void FrameStep() override;

    Handle<Button> CloseBttn, BuyCoinsBttn, BuyVidBttn;
    Handle<Text> OwnedBoardsAmount;
};
