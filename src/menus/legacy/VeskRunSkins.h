/*
 * Plain data without logic: sprites, rectangles, strings and lookup maps, grouped by page so that
 * a page's art travels as one object. The strings and maps start empty.
 */
#pragma once

/// The art of the immediate-mode pages, a holder for each page.

#include <array>
#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/widgets/Sprite.h"

struct VeskRunAchievementScreen {
    Sprite Background, AchievementOn, AchievementOff;
    std::string Multiplier, Coins, BestScore, MostCoins, FarthestDistance, Totals;
};

/// The names of text styles, by button.
struct VeskRunButtonStyles {
    // Reading an unknown button with operator[] adds an empty entry; use find to look one up.
    std::map<std::string, std::string> Styles;
};

struct VeskRunGameOverGUI {
    Sprite Background, SelectionDotOn, SelectionDotOff, RunAgain;
    std::string Score, Distance, Coins, Multiplier, DeathReason;
};

struct VeskRunHUDTextures {
    Sprite CoinPanel, ScorePanel, MultiplierPanel, BoostButton, SuperBoostButton;
    Rect CoinRect, ScoreRect, MultiplierRect, BoostRect, SuperBoostRect;
};

struct VeskRunPauseScreen {
    Sprite BackPanel;
    std::string ScoreTitle, Score, Distance, Coins, Multiplier;
};

struct VeskRunStoreIcons {
    std::map<std::string, Sprite> Powerups;
    // A fixed ten, so an index must be from 0 to 9; operator[] doesn't check it.
    std::array<Sprite, 10> Skins;
};

struct VeskRunStoreTextures {
    Sprite Title, UpgradeLevel, Buy, Equip, Pack;
    bool Constructed = false;
};

struct VeskRunTutorialScreen {
    Sprite Jump, Slide, Corner, Tilt, Multiplier, Bash;
    Sprite ArrowLeft, ArrowRight, ArrowUp, ArrowDown;
    // Starts fully opaque.
    float TutorialAlpha = 1;
};
