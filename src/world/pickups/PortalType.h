#pragma once

/// Where a portal leads; the numbers are those of enCellTheme.
enum class PortalType { Island, Arctic, Aztec, SpookyTown };
