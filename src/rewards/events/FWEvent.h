#pragma once

#include <vector>

// TODO(rewards): only what others call so far.
class FWEvent {
public:
    struct Reward {
        int cost = 0;
    };
    bool finished = false;
    std::vector<Reward> rewards{2};
    int Tokens() const { return 0; }
    void SetTokens(int) {}
    bool started() const { return false; }
};
