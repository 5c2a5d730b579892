/*
 * Gives an item the id and model of its kind, and takes it off the run's list before destroying
 * it.
 */
#include "world/pickups/ShoppingItem.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"

void ShoppingItem::SetType(csVeskRun::SHOPPINGITEMTYPE kind) {
    type = kind;
    if (EnumName(kind).empty()) return;
    shoppingID = static_cast<int>(kind);
    // The item may change kind, so the earlier model goes first.
    if (m_Model) m_Model->Destroy();
    if (const Template model = Template::Load(ModelPath(kind))) m_Model = &model.Instantiate(&Object());
}

void ShoppingItem::Remove() {
    if (csVeskRun::Instance) std::erase(csVeskRun::Instance->activeShoppingItems, this);
    Object().Destroy();
}

std::string ShoppingItem::ModelPath(csVeskRun::SHOPPINGITEMTYPE kind) {
    // Kinds count from 0 and models from 1: kind 0 loads "Pickups/Shopping1".
    return fmt::format("Pickups/Shopping{}", static_cast<int>(kind) + 1);
}
