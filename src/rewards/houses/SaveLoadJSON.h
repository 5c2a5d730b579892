#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Json.h"

/// Writes the houses' progress to "HouseData/HouseData.json" in the data folder.
class SaveLoadJSON {
public:
    /// Both are set by Save.
    static inline std::filesystem::path cachePath, filename;

    static void Save();
    /// The file is a record only, and is not read back.
    static void Load(const std::string& /*fileName*/) {}
    /// Fills the run controller's house `i` from one entry of the file.
    static void ParseHouses(const Json& houseNode, int i);

    /// The file keeps flags as texts.
    static Json Flag(bool value) { return value ? "True" : "False"; }
};
