#pragma once

#include "world/run/csVeskRun.h"

/// An item of the shopping list, lying where a tile's last coin would.
class ShoppingItem : public Component {
public:
    int shoppingID = 0;
    csVeskRun::SHOPPINGITEMTYPE type = csVeskRun::SHOPPINGITEMTYPE::BALL;

    /// Gives the item that kind's id and model.
    void SetType(csVeskRun::SHOPPINGITEMTYPE kind);
    /// Takes the item off the track for good.
    void Remove();

    /// Where the model of a kind is found.
    static std::string ModelPath(csVeskRun::SHOPPINGITEMTYPE kind);

private:
    Handle<SceneObject> m_Model;
};
