#pragma once

#include <string>

#include "platform/scene/Template.h"

/// The registry's entry for one model, whose template is at Path + Name.
class BMXCharacterAssetData : public Component {
public:
    std::string Path;
    std::string Name;

    explicit BMXCharacterAssetData(std::string path, std::string name = "")
        : Path(std::move(path)), Name(std::move(name)) {}

    /// Logs an error and stays unloaded when there is no such template.
    void Load();
    void Unload() { m_Template = {}; }
    bool IsLoaded() const { return static_cast<bool>(m_Template); }
    /// None, with an error logged, until loaded.
    Template ObjectData() const;

private:
    Template m_Template;
};
