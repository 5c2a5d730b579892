#pragma once

/// Keeps the age that the player has given, for the adverts and the consent form.
void StorePlayersAge(int age);
