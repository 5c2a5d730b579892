/*
 * Works out a sprite's kind afresh at each call: a texture goes before a name, "sunburst" before a
 * shape, and a shape before a picture of the same name.
 */
#include "platform/ui/widgets/Sprite.h"

#include "platform/ui/drawing/Pictures.h"
#include "platform/ui/layout/Styles.h"

Sprite::Kind Sprite::GetKind() const {
    if (m_Texture) return Kind::Texture;
    if (m_Name.empty()) return Kind::Rectangle;
    if (m_Name == "sunburst") return Kind::Sunburst;
    if (Styles::Has("shapes", m_Name)) return Kind::Shape;
    return Pictures::Exists(m_Name) ? Kind::Picture : Kind::Missing;
}

Vec2 Sprite::Size() const {
    if (m_Texture) return m_Texture->Size();
    return GetKind() == Kind::Picture ? Pictures::NaturalSize(m_Name) : Vec2(0);
}
