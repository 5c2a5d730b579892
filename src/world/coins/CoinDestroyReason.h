#pragma once

/// Why a coin goes back to the pool.
enum class CoinDestroyReason { DEFAULT, RECYCLING_TILE, PLAYER_PICKUP, DELETE_ALL };
