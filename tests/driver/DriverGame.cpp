/// The driver's lines that know this game, and not only the engine.

#include "driver/Driver.h"
#include "platform/scene/Scenes.h"

Json Driver::State() { return Json::Object({{"scene", Scenes::CurrentName()}, {"objects", static_cast<int>(Scenes::ObjectCount())}}); }

// TODO(tests/driver)
void Driver::Autoplay(Argument) { throw std::runtime_error("there is no autopilot yet"); }

void Driver::Give(Argument) { throw std::runtime_error("there is no profile yet"); }
