#pragma once

#include <string>

#include "platform/scene/Template.h"

/// Loads a template by its path on first use.
class QLSmartTemplate : public Component {
public:
    std::string templateName;

    /// None when there is no such template.
    const Template& GetTemplate() {
        if (!templateObject) Load();
        return templateObject;
    }
    void Load() {
        if (!templateName.empty() && Template::Exists(templateName)) templateObject = Template::Load(templateName);
    }
    void Unload() { templateObject = {}; }

private:
    Template templateObject;
};
