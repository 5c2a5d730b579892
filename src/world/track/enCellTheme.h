#pragma once

/// One of the four worlds; also its index among the run controller's environments.
enum class enCellTheme { Islands, Arctic, Aztec, City };

constexpr int ThemeCount = 4;
