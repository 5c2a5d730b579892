#pragma once

#include "driver/Driver.h"
#include "support/EngineTest.h"

/// The real game in a test. Set up the profile, the settings or the track first, then launch it.
class GameTest : public EngineTest {
protected:
    /// Goes through the loader to the main scene with the profile as it stands.
    void Launch();
    /// Launches as a player who is past the age page, the consent form and every tutorial, and has had today's login
    /// reward; the main menu is on show.
    void LaunchAsRegular();
    /// Has the game read these two documents in place of the shipped track.
    void UseTrack(std::string_view tiles, std::string_view segments);
    /// Plays driver lines; one that fails ends the test.
    void Play(std::string_view script) { m_Driver.Play(script); }

private:
    Driver m_Driver;
};
