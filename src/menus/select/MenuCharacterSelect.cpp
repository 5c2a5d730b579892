/*
 * Lets the player browse characters and boards on two tabs that share one model on show,
 * bikeOrCharacter. Characters change through BrowseTo, which updates the arrows, the model and the
 * strip in one go; boards change by moving BikeScroll's index, which FrameStep notices and turns
 * into a new model. The prev fields hold what is on show, and TakeProfileSelection sets them back
 * to what is equipped. StartStep builds the strip and the board cards before it works out the card
 * marks and arrows, which depend on those lists.
 */
#include "menus/select/MenuCharacterSelect.h"

#include "foundation/helpers/KTHelpers.h"
#include "menus/mainmenu/MenuMain2.h"
#include "menus/select/AdvancedScrollView.h"
#include "menus/select/CharacterButton.h"
#include "menus/select/ShowModel.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/net/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/registry/BMXCharaceBikeManager.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"

namespace {

// BuildStrip gives this character no card, so code that indexes characterArray has to allow for an
// id of 10.
constexpr int PrizeCharacterId = 10;
/// By board; the later boards leave the glider as it is.
constexpr std::array GliderOfBoard{0, 1, 2, 6, 8};

constexpr float CharacterHeight = -85;
constexpr float BoardHeight = -60;
constexpr float ModelDepth = -60;
constexpr int IdleClips = 4;
constexpr float SnapSpeed = 2;
constexpr float SnapEnd = 0.5f;

constexpr std::pair<std::string_view, float> ModelScales[] = {
    {"19.5:9", 400}, {"16:9", 380}, {"5:3", 350}, {"16:10", 380}, {"4:3", 380}};

/// None for a shape that has no scale of its own.
std::optional<float> ModelScale() {
    const std::string shape = KTHelpers::GetAspectRatio(Screen::Width(), Screen::Height());
    // Compared as text, so the names must be spelled as GetAspectRatio returns them.
    for (const auto& [name, scale] : ModelScales) {
        if (name == shape) return scale;
    }
    return std::nullopt;
}

/// Not read from the profile directly, which may name one that does not exist.
int EquippedCharacter() {
    return CharacterData::Selected().CharacterId;
}

int EquippedBoard() {
    return HoverboardData::Selected().CharacterId;
}

bool OwnsCharacter(int id) {
    return CharacterData::GetDataForID(id)->IsUnlocked(0);
}

}  // namespace

void MenuCharacterSelect::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuCharacterSelect = Load<MenuCharacterSelect>("MenuCharacterSelect");
}

void MenuCharacterSelect::Bind(const Layout& layout) {
    layout.Bind(CurMultiplier, "CurMultiplier");
    layout.Bind(HighScoreText, "HighScoreText");
    layout.OnClick("BackButton", this, &MenuCharacterSelect::BackButtonOnClick);
    layout.OnClick("chestButton", this, &MenuCharacterSelect::ShowChest);
    // Kept, because ShowTab recolours the two tabs and blocks the open one.
    Characters = &layout.OnClick("Characters", this, &MenuCharacterSelect::CharactersOnClick);
    hoverboardButton = &layout.OnClick("hoverboardButton", this, &MenuCharacterSelect::BikesOnClick);

    layout.Bind(CharactersBackground, "CharactersBackground");
    layout.Bind(m_CharacterStage, "CharacterStage");
    layout.Bind(SelectedName, "SelectedName");
    layout.Bind(MultiplierText, "MultiplierText");
    layout.Bind(watchVideoCharacterText, "watchVideoCharacterText");
    layout.Bind(scrollViewContent, "scrollViewContent");
    EquipButton.Bind(layout.Within("EquipButton"));
    // This button and the one on the board tab call the same handler.
    EquipButton.button->onClick.Connect(this, &MenuCharacterSelect::EquipButtonPress);
    WatchVideoEquipButton = &layout.OnClick("WatchVideoEquipButton", this, &MenuCharacterSelect::WatchVideoPress);
    ScrollLeft = &layout.OnClick("ScrollLeft", this, &MenuCharacterSelect::LeftPress).Object();
    ScrollRight = &layout.OnClick("ScrollRight", this, &MenuCharacterSelect::RightPress).Object();

    layout.Bind(HoverboardObject, "HoverboardObject");
    layout.Bind(CharacterBikeHolder, "CharacterBikeHolder");
    // The holders are prepared here, before MakeCharacter or MakeBike puts a model in them.
    ShowModel::PrepareHolder(*m_CharacterStage);
    ShowModel::PrepareHolder(*CharacterBikeHolder);
    layout.Bind(HoverboardName, "HoverboardName");
    EquipButtonHoverboard.Bind(layout.Within("EquipButtonHoverboard"));
    EquipButtonHoverboard.button->onClick.Connect(this, &MenuCharacterSelect::EquipButtonPress);
    // Added before the arrows below, which act on the scroller directly; FrameStep picks up the
    // changed index.
    AdvancedScrollView* scroller = BikeScroll = &layout.Object("BikeScroll").Add<AdvancedScrollView>();
    ScrollLeftHoverboard =
        &layout.OnClick("ScrollLeftHoverboard", scroller, &AdvancedScrollView::DownBttnPressed).Object();
    ScrollRightHoverboard =
        &layout.OnClick("ScrollRightHoverboard", scroller, &AdvancedScrollView::UpBttnPressed).Object();
}

void MenuCharacterSelect::StartStep() {
    Instance = this;
    // Both start at the equipped character: selectedCharacterID steers the arrows,
    // prevCharSelected names the model on show.
    prevCharSelected = selectedCharacterID = EquippedCharacter();
    BikeScroll->IndexSelected = EquippedBoard();
    BuildStrip();
    BuildBoardCards();
    UpdateCharacterUI();
    RightCheck();
    LeftCheck();
}

void MenuCharacterSelect::BuildStrip() {
    for (const CharacterData& character : CharacterData::All()) {
        // As long as the list runs in id order from 0, leaving out id 10 keeps positions 0 to 9
        // equal to the ids, which the lookups in characterArray rely on.
        if (character.CharacterId == PrizeCharacterId) continue;
        characterArray.push_back(&CharacterButton::Assemble(character, scrollViewContent->Object()));
    }
    Log::Info("CHARACTERS: ROREZ SKIPPED");
}

void MenuCharacterSelect::BuildBoardCards() {
    SceneObject& content = BikeScroll->Object().Require("Content");
    for (const HoverboardData& board : HoverboardData::All()) {
        const int id = board.CharacterId;
        const Layout card =
            Layout::Piece("PortraitCard", content, Json::Object({{"name", fmt::format("Board{}", id)}}));
        // Placed by id: board 2 sits at 270, and the scroller moves the content to -270 to centre
        // it.
        card.Get<UiRect>().SetAnchoredPosition({AdvancedScrollView::Spacing * static_cast<float>(id), 0});
        card.Get<Image>("Portrait").sprite = fmt::format("portrait:{}", board.ResourcePath);
        // A tap sets the index and nothing more; FrameStep then swaps the model.
        card.OnClick("", this, [this, id] { BikeScroll->SelectCharacter(id); });
        m_BoardCards.push_back({&card.Object("Tick"), &card.Object("Lock"), &card.Object("Highlight")});
    }
}

void MenuCharacterSelect::FrameStep() {
    // The board tab alone needs watching, since character changes go through BrowseTo.
    if (!bikesSelected || !IsPanelShowing()) return;
    // If the model has gone while the tab is open, the same board is made again.
    if (!bikeOrCharacter) MakeBike(prevBikeSelected, prevBikeCostumeSelected);

    const int last = static_cast<int>(m_BoardCards.size()) - 1;
    // An arrow can push the index one past an end, and the scroller may not have clamped it yet in
    // this frame.
    const int id = BikeScroll->IndexSelected = std::clamp(BikeScroll->IndexSelected, 0, last);
    ScrollLeftHoverboard->SetActive(id > 0);
    ScrollRightHoverboard->SetActive(id < last);
    // Covers arrows, taps and the end of a drag alike; a new board starts with costume 0.
    if (id != prevBikeSelected) MakeBike(id, 0);
}

void MenuCharacterSelect::Show() {
    Analytics::LogEvent("ManuCharacterSelect");
    NMenuManager::Manager->m_MenuMain2->hasOpenedCharSelect = true;
    IMenu::Show();
    // Comes before CharactersOnClick, which shows the character held in the prev fields.
    TakeProfileSelection();
    BikeScroll->JumpToSelected();
    CharactersOnClick();
    SnapToCharacter(selectedCharacterID);
    RightCheck();
    LeftCheck();
    // What the next run starts with; between runs GameData's multiplier still holds leftovers of the last one.
    CurMultiplier->text = fmt::format("x{}", PlayerData::ScoreMultiplier);
    HighScoreText->text = std::to_string(TruncateToInt(PlayerData::BestScore));
}

void MenuCharacterSelect::TakeProfileSelection() {
    prevCharSelected = selectedCharacterID = EquippedCharacter();
    prevCharacterCostumeSelected = PlayerData::CharacterCostumeSelected;
    prevBikeSelected = EquippedBoard();
    prevBikeCostumeSelected = GameData::CurrentBikeCostume;
    prevGliderSelected = PlayerData::GliderSelected;
    prevGliderCostumeSelected = GameData::CurrentGliderCostume;
}

void MenuCharacterSelect::OnBackButtonPressed() {
    if (!IsPanelShowing() || NMenuManager::Manager->CloseOverlay()) return;
    // Browsing has changed the prev fields; leaving this way puts them back to the equipped items.
    TakeProfileSelection();
    BackButtonOnClick();
}

void MenuCharacterSelect::BackButtonOnClick() {
    BMXCharaceBikeManager::Instance->DestroyAll();
    GameAudioController::PlayMenuBack();
    ShowModel::Remove(bikeOrCharacter);
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuCharacterSelect::ShowChest() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither);
}

// The tabs and the model on show

void MenuCharacterSelect::ShowTab(bool boards) {
    GameAudioController::PlayMenuForward();
    bikesSelected = boards;
    CharactersBackground->SetActive(!boards);
    HoverboardObject->SetActive(boards);
    for (const auto& [tab, isOpen] : {std::pair{Characters, !boards}, std::pair{hoverboardButton, boards}}) {
        // The open tab can't be pressed again until the other one is opened.
        tab->interactable = !isOpen;
        tab->showsState = !isOpen;
        tab->Object().Get<Image>()->colour = Styles::GetColour(isOpen ? "marigold" : "blue");
    }
}

void MenuCharacterSelect::CharactersOnClick() {
    Analytics::LogEvent("Character_Select");
    ShowTab(false);
    // A negative id or costume falls back to 0.
    MakeCharacter(std::max(prevCharSelected, 0), std::max(prevCharacterCostumeSelected, 0));
}

void MenuCharacterSelect::BikesOnClick() {
    Analytics::LogEvent("Hoverboard_Select");
    ShowTab(true);
    MakeBike(std::max(prevBikeSelected, 0), prevBikeCostumeSelected);
}

void MenuCharacterSelect::MakeCharacter(int id, int costume) {
    GameAudioController::PlayDodge();
    ShowModel::Remove(bikeOrCharacter);
    // Showing the same character again, as Show does after TakeProfileSelection, skips the
    // clearing.
    if (id != prevCharSelected || costume != prevCharacterCostumeSelected) {
        BMXCharaceBikeManager::Instance->ClearCharacters();
        prevCharSelected = id;
        prevCharacterCostumeSelected = costume;
    }
    Log::Info("CHARACTERS: MAKE CHARACTER: {}", id);
    bikeOrCharacter = &ShowModel::MakeCharacter(id, *m_CharacterStage);
    PlaceModel(CharacterHeight);
    ShowModel::Play(*bikeOrCharacter, fmt::format("Idle_Inter{}", Random::Range(1, IdleClips + 1)));
    SetEquipText(id, 0, true);
}

void MenuCharacterSelect::MakeBike(int id, int costume) {
    GameAudioController::PlayDodge();
    ShowModel::Remove(bikeOrCharacter);
    // The same board comes here when the tab opens or a lost model is replaced; a different one
    // clears the old bikes and becomes the one on show.
    if (id == prevBikeSelected && costume == prevBikeCostumeSelected) {
        EquipOnPress(true);
    } else {
        BMXCharaceBikeManager::Instance->ClearBikes();
        prevBikeSelected = id;
        prevBikeCostumeSelected = costume;
        SetEquipText(id, 0, false);
    }
    HoverboardName->text = HoverboardData::GetDataForID(id)->Name;
    // Board 3 brings glider 6; board 5 has no entry, so the glider stays.
    if (id < std::ssize(GliderOfBoard)) prevGliderSelected = GliderOfBoard[id];
    bikeOrCharacter = &ShowModel::MakeBoard(id, *CharacterBikeHolder);
    PlaceModel(BoardHeight);
}

void MenuCharacterSelect::PlaceModel(float height) const {
    // A screen shape outside the table keeps the scale the model came with.
    if (const std::optional<float> scale = ModelScale()) bikeOrCharacter->SetLocalScale(Vec3(*scale));
    bikeOrCharacter->SetLocalPosition({0, height, ModelDepth});
    bikeOrCharacter->SetLocalEulerAngles({0, 180, 0});
}

// The strips

int MenuCharacterSelect::CharacterArrayLength() const {
    // With the prize owned the length is 11, otherwise 10.
    if (OwnsCharacter(PrizeCharacterId)) return PrizeCharacterId + 1;
    Log::Info("Rorez Not Unlocked");
    return PrizeCharacterId;
}

void MenuCharacterSelect::BrowseTo(int id) {
    // Set first, because both arrow checks and the calls after them read it.
    selectedCharacterID = id;
    RightCheck();
    LeftCheck();
    MakeCharacter(selectedCharacterID, 0);
    SnapToCharacter(selectedCharacterID);
}

void MenuCharacterSelect::LeftPress() {
    BrowseTo(nextLeftCharacter);
}

void MenuCharacterSelect::RightPress() {
    BrowseTo(nextRightCharacter);
}

void MenuCharacterSelect::RightCheck() {
    // With ten cards, id 8 leads on to 9, while 9 and the prize's 10 hide the arrow.
    const bool hasNext = selectedCharacterID + 1 < std::ssize(characterArray);
    // Left unchanged at the end of the strip, where the arrow is hidden and can't be pressed.
    if (hasNext) nextRightCharacter = selectedCharacterID + 1;
    ScrollRight->SetActive(hasNext);
}

void MenuCharacterSelect::LeftCheck() {
    // The prize has no button, so from him the arrow leads to the last one on the strip.
    const bool hasNext = selectedCharacterID > 0;
    // With ten cards, id 5 leads to 4, and the prize's 10 leads to 9.
    if (hasNext) nextLeftCharacter = std::min(selectedCharacterID, static_cast<int>(std::ssize(characterArray))) - 1;
    ScrollLeft->SetActive(hasNext);
    Log::Info("{}", hasNext ? "LEFT CHECK GOOD" : "LEFT CHECK BAD");
    Log::Info("LEFT CHECK FINISHED");
}

void MenuCharacterSelect::UpdateCharacterUI() {
    for (int id = 0; id < std::ssize(characterArray); ++id) {
        // The star follows the profile and the highlight the character last shown, so browsing
        // moves just the highlight.
        characterArray[id]->ShowState(OwnsCharacter(id), id == PlayerData::CharacterSelected, id == prevCharSelected);
    }
}

void MenuCharacterSelect::UpdateBoardCards() {
    for (int id = 0; id < std::ssize(m_BoardCards); ++id) {
        HoverboardData& board = *HoverboardData::GetDataForID(id);
        // A board that is equipped but not unlocked gets no tick.
        m_BoardCards[id].tick->SetActive(board.IsUnlocked() && board.IsEquipped());
        m_BoardCards[id].lock->SetActive(!board.IsUnlocked());
        m_BoardCards[id].highlight->SetActive(id == prevBikeSelected);
    }
}

void MenuCharacterSelect::SnapToCharacter(int id) {
    // Ends a slide that is still running, so that two don't pull at the strip together.
    m_Snap.Stop();
    // The prize has no button: the strip stays where it is.
    if (id >= 0 && id < std::ssize(characterArray)) m_Snap = StartRoutine(SlideStripTo(id));
}

Routine MenuCharacterSelect::SlideStripTo(int id) {
    SceneObject& strip = scrollViewContent->Object();
    // Ends the scroll view's own motion, which would otherwise add to the slide.
    strip.GetInParents<ScrollView>()->StopMovement();
    // Each step moves the strip by the share t of the card's present distance from the middle.
    // With a delta of 0.02, t runs 0, 0.04, 0.08 and so on up to 0.48: a card 100 to the right
    // moves by 0, then by 4 to 96, then by 7.68. After those 13 steps about 2 of the 100 remain,
    // so the card ends close to the middle rather than exactly on it.
    for (float t = 0; t < SnapEnd; t += SnapSpeed * Time::Delta()) {
        // The middle of the strip's view is the middle of the canvas.
        strip.Move(Axis::Left * characterArray[id]->Object().Position().x * t);
        co_await NextFixedStep();
    }
}
