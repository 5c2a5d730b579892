#pragma once

/// An area within a world.
enum class enCellSubTheme { InnerCity, OuterCity, Subway, Tunnel, Park, Tutorial, Tutorial2, QuickTutorial };
