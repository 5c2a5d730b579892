/*
 * Gives the play test's speed its starting value, which keeps GameConstants out of the header.
 */
#include "world/PlayTest.h"

#include "profile/GameConstants.h"

float PlayTest::TestingSpeed = GameConstants::MinSpeed;
