#pragma once

/// What a power-up slot of a tile holds.
enum class PowerUpType { CoinMultiplier, Magnet, ScoreMultiplier, DailyTaskLetter, Random, DoubleJump, Helmet };
