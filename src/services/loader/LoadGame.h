#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

class Image;

/// The loader scene's one component: it suits the frame rate to the device, sets up the remote configuration and loads
/// the main scene behind the title screen's bar.
class LoadGame : public Component {
public:
    static void Assemble();

    /// Every remote key that has a default; docs/settings.md says what each does.
    static Json RemoteDefaults();
    static void InitRemoteConfig();
    static void ChooseQuality(int memoryMegabytes);
    static void OnHideGame(bool isGameShown);

private:
    void StartStep() override;

    static void FetchDataAsync();
    static void FetchComplete(bool succeeded);
    Routine Load();

    Handle<Image> loadingBar;
};
