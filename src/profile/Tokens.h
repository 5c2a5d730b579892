#pragma once

#include <array>
#include <string_view>

#include "platform/core/Signal.h"

/// Counts the tokens collected towards a character or a board. Once full it takes no more, and earns its achievement.
class Tokens : public Tracked {
public:
    enum class TokenType { ERICA, BUBBLES, RERID, ERICA_BIKE, BUBBLES_BIKE, RERID_BIKE, SANTA };

    /// Raised with the name of the achievement type that advances by 1.
    static inline Signal<std::string_view> AchievementEarned;

    virtual ~Tokens() = default;

    virtual TokenType Token() const = 0;
    virtual int MaxTokens() const = 0;
    /// The preference keys of the flag and of the count.
    virtual const char* TokenCanReceive() const = 0;
    virtual const char* TokenAmount() const = 0;

    bool CanReceive() const;
    void SetCanReceive(bool canReceive);
    int CurrentTokens() const;
    /// Every write at or above the maximum calls MaxedOut.
    void SetCurrentTokens(int count);

protected:
    virtual void MaxedOut();
};

struct TokenKind {
    int maxTokens;
    const char* amountKey;
    const char* canReceiveKey;
    std::string_view achievement;
};

/// By Tokens::TokenType.
inline constexpr std::array<TokenKind, 7> TokenKinds{{
    {50, "EricaTokens", "EricaTokensCanReceive", "UnlockErica"},
    {500, "BubblesTokens", "BubblesTokensCanReceive", "UnlockBubbles"},
    {2, "ReridTokens", "ReridTokensCanReceive", "UnlockRerid"},
    {25, "EricaBikeTokens", "EricaBikeTokensCanReceive", "UnlockDiva"},
    {250, "BubblesBikeTokens", "BubblesBikeTokensCanReceive", "UnlockChimpizza"},
    {100, "ReridBikeTokens", "ReridBikeTokensCanReceive", "UnlockGreySkull"},
    {100, "SantaTokens", "SantaTokensCanReceive", ""},
}};

/// The counter of one row of that table.
template <Tokens::TokenType Type>
class TokenCounter : public Tokens {
    static constexpr TokenKind Kind = TokenKinds[static_cast<size_t>(Type)];

public:
    static constexpr const char* TOKEN_AMOUNT = Kind.amountKey;
    static constexpr const char* TOKEN_CAN_RECEIVE = Kind.canReceiveKey;

    /// The one that was made last.
    static inline Handle<TokenCounter> Instance;

    TokenCounter() { Instance = this; }

    TokenType Token() const override { return Type; }
    int MaxTokens() const override { return Kind.maxTokens; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }

private:
    void MaxedOut() override {
        SetCanReceive(false);
        if (!Kind.achievement.empty()) AchievementEarned.Raise(Kind.achievement);
    }
};

using EricaToken = TokenCounter<Tokens::TokenType::ERICA>;
using BubblesToken = TokenCounter<Tokens::TokenType::BUBBLES>;
using ReridToken = TokenCounter<Tokens::TokenType::RERID>;
using EricaBikeToken = TokenCounter<Tokens::TokenType::ERICA_BIKE>;
using BubblesBikeToken = TokenCounter<Tokens::TokenType::BUBBLES_BIKE>;
using ReridBikeToken = TokenCounter<Tokens::TokenType::RERID_BIKE>;
using SantaToken = TokenCounter<Tokens::TokenType::SANTA>;

/// A token as a prize of a weighted draw. One whose counter is full has no chance.
class TokenRewards {
public:
    Handle<Tokens> token;

    TokenRewards(Tokens* counter, float weight) : token(counter), chance(weight) {}

    float Chance() const { return token->CanReceive() ? chance : 0; }
    float GetChance() const { return Chance(); }
    void SetChance(float weight) { chance = weight; }

private:
    float chance;
};
