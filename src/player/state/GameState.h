#pragma once

/// The game's mode, held in GameData::GameState. It is MainMenu before the first run and Death between runs.
enum class GameState {
    MainMenu,
    MenuStatistics,
    MenuOptions,
    MenuStore,
    MenuCharacterSelect,
    MenuMoreCoins,
    Playing,
    Pause,
    Death
};
