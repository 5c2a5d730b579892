#pragma once

#include <array>
#include <string>

/// The game's tuning values.
class GameConstants {
public:
    static inline bool CompileForAmazonAppStore = false;
    static constexpr const char* _BaseVersionNumber = "1.0.0";
    static std::string VersionNumber() {
        return std::string(_BaseVersionNumber).append(CompileForAmazonAppStore ? ".amzn" : "");
    }
    static constexpr bool UsingGems() { return true; }

    // The run controller replaces these by the remote configuration's.
    static inline float MinSpeed = 0.375f;
    static inline float MaxSpeed = 0.6f;
    static inline float TimeTillMaxSpeed = 120;
    /// Of the coin chest in coins, the video chest, and the gem chest in gems.
    static inline std::array<int, 3> ChestPrices{5000, 0, 50};

    // While rising and while falling
    static inline float PlayerJumpGravity = -7.38f;
    static inline float PlayerFallGravity = -5.4f;

    // Movement
    static constexpr float ActionMaxTimeAllowed = 0.4f;
    static constexpr float SMOOTH_START_HEIGHT = 1;

    // Track
    static constexpr float CellSpacing = 39.95f;
    static constexpr int MaxCells = 3;

    // Lean
    static constexpr float TiltSpeed = 6;

    // Coins
    static constexpr float CoinLength = 0.44f;
    static constexpr float CoinHeightCurve = 10;
    static constexpr int CoinNumberPerSpawn = 4;

    // Revive and rewards
    static constexpr float ResurrectionTime = 29;
};
