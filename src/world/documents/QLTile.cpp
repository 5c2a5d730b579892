/*
 * Builds the three shared tiles during static initialization. Each sets only a name and a type, so
 * its lists stay empty and its distances 0.
 */
#include "world/documents/QLTile.h"

namespace {

std::shared_ptr<QLTile> EmptyTile(std::string name, enCellType type) {
    return std::make_shared<QLTile>(QLTile{.Name = std::move(name), .Type = type});
}

}  // namespace

const std::shared_ptr<QLTile> QLTile::StraightEmpty = EmptyTile("Straight empty", enCellType::RunA);
const std::shared_ptr<QLTile> QLTile::Start = EmptyTile("Start", enCellType::StartTile);
const std::shared_ptr<QLTile> QLTile::Resurect = EmptyTile("Resurect", enCellType::Resurect);
