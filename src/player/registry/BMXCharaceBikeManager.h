#pragma once

#include <memory>
#include <vector>

#include "player/registry/BMXCharacterAssetData.h"

/// The registry of the character, board and glider models, by catalogue id.
class BMXCharaceBikeManager : public Component {
public:
    using Entries = std::vector<Handle<BMXCharacterAssetData>>;

    static inline Handle<BMXCharaceBikeManager> Instance;

    Entries characters, hoverboards;

    /// Makes the registry, with an entry for every character and board.
    static BMXCharaceBikeManager& Assemble();
    void Initialize();

    /// None for a position or a costume that does not exist. All costumes of a character or a board share its entry.
    BMXCharacterAssetData* GetCharacter(int pos, int costume = 0) const;
    BMXCharacterAssetData* GetHoverboard(int pos, int costume = 0) const;
    BMXCharacterAssetData* GetBike(int pos, int costume) const;
    BMXCharacterAssetData* GetGlider(int pos, int costume) const;

    /// The template, loaded in place of the one that was; an unknown id gives the first one's.
    Template LoadCharacter(int pos, int costume = 0);
    Template LoadHoverboard(int pos, int costume = 0);

    void ClearCharacters();
    void ClearHoverboards();
    void ClearBikes();
    void ClearGliders();
    void DestroyAll();

private:
    /// By position, then by costume.
    using CostumeTable = std::vector<std::vector<std::unique_ptr<BMXCharacterAssetData>>>;

    void CreationStep() override { Initialize(); }

    CostumeTable m_Bikes, m_Gliders;
};
