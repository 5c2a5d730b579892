#pragma once

#include "platform/scene/SceneObject.h"

/// Where a web page around the game would send its calls. There is none to answer.
class SendToFlashScript : public Component {
public:
    void SetResponder(const std::string& /*responder*/) {}
    void OpenSponsor() {}

private:
    void StartStep() override { Object().name = "SendToFlashScript"; }
};
