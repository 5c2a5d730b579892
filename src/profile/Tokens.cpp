/*
 * Keeps each counter's flag and count in PlayerData, under the keys its subclass names, with no
 * copy in the object.
 */
#include "profile/Tokens.h"

#include "platform/core/Log.h"
#include "profile/PlayerData.h"

bool Tokens::CanReceive() const {
    return PlayerData::GetBoolSecure(TokenCanReceive(), true);
}

void Tokens::SetCanReceive(bool canReceive) {
    PlayerData::SetBoolSecure(TokenCanReceive(), canReceive);
}

int Tokens::CurrentTokens() const {
    return PlayerData::GetIntSecure(TokenAmount());
}

void Tokens::SetCurrentTokens(int count) {
    PlayerData::SetIntSecure(TokenAmount(), count);
    // The count is already stored, unclamped: 51 of 50 stays 51.
    if (count >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() {
    Log::Info("Not Implemented Maxed Out");
}
