#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

class Texture;

/// What an Image shows; cheap to copy. By name it is an icon ("coin" is icons/coin.svg), a shape of styles.json
/// ("panel"), "sunburst", or "portrait:<model path>". The default one is a plain rectangle.
class Sprite {
public:
    enum class Kind { Rectangle, Shape, Sunburst, Picture, Texture, Missing };

    Sprite() = default;
    Sprite(std::string name) : m_Name(std::move(name)) {}
    Sprite(const char* name) : m_Name(name) {}
    Sprite(std::shared_ptr<const Texture> texture) : m_Texture(std::move(texture)) {}

    const std::string& Name() const { return m_Name; }
    /// None unless it was made from one.
    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    Kind GetKind() const;
    bool Exists() const { return GetKind() != Kind::Missing; }
    /// Of an icon, a portrait or a texture; zero for what has no size of its own.
    Vec2 Size() const;

    explicit operator bool() const { return m_Texture || !m_Name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string m_Name;
    std::shared_ptr<const Texture> m_Texture;
};
