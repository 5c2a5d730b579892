/*
 * Fills the catalogue with an entry for each playable character, then the walker and the boards.
 * Character and walker entries hold a function, so a model is rigged when that function is called.
 */
#include "characters/Cast.h"

namespace {

constexpr std::pair<const char*, Figure (*)()> Playable[] = {
    {"Goldie", Goldie}, {"Kai", Kai}, {"Juno", Juno}, {"Bolt", Bolt},   {"Pip", Pip},     {"Coral", Coral},
    {"Itza", Itza},     {"Hex", Hex}, {"Nova", Nova}, {"Bruno", Bruno}, {"Rorez", Rorez},
};

Moves PlayableMoves() {
    Moves all;
    for (const Moves& moves : {RunningMoves(), CrashMoves(), BoardMoves(), IdleMoves()}) {
        all.insert(all.end(), moves.begin(), moves.end());
    }
    return all;
}

Model Walker() {
    Model walker = Rigged(Tourist(), WalkerMoves());
    walker.clips.front().autoplay = true;
    walker.root.tag = "Chav";
    walker.root.colliders.push_back({{0, 0.55f, 0}, {0.5f, 1.1f, 0.4f}});
    return walker;
}

}  // namespace

void AddCharacters(Catalogue& catalogue) {
    // The lambda copies the function pointer under its own name, since before C++20 it cannot
    // capture a structured binding directly.
    for (const auto& [name, dress] : Playable) {
        catalogue.push_back(
            {std::string("Characters/") + name, [dress = dress] { return Rigged(dress(), PlayableMoves()); }});
    }
    catalogue.push_back({"Scenery/Walker", Walker});
    AddBoards(catalogue);
}
