/*
 * Runs the theme screen, from opening and paging to choosing a theme, costume or purchase. Paging
 * goes through `ShowItem`, which clears the old entry, reloads the stored costume and has
 * `ThemePaging::ShowCurrent` call the matching `Set`. `costumeIndex` is shared by the figure and
 * the costume buttons, and it is only a preview until it is stored in `BubbleThemeManager`.
 * Costume and tab buttons act by calling back into the screen that owns them.
 */
#include "presentation/themes/ThemeUI.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/characters/gallery/CharactersUI.h"
#include "presentation/characters/gallery/RandomCharacterThemeDisplay.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "presentation/themes/CharacterSelector.h"
#include "presentation/themes/ThemePaging.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "store/billing/BillingManager.h"
#include "store/packs/WelcomePackManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ThemeUI);
COMPONENT(CostumeBtn);
COMPONENT(TabButton);

namespace {

/// A dressed second costume needs the dress and a second skin.
bool WearsCostumes(CharacterTheme character) {
    // True also guarantees at least two skin names, which `SetUnlockedCharacter` relies on when it
    // indexes the list.
    return WelcomePackManager::DressPurchased() && Extensions::GetCostumeNames(character).size() > 1;
}

} // namespace

// ---- Opening and closing

void ThemeUI::OnCreate() {
    if (const auto rect = Owner().Rect())
        rect->SetPivot(QelExtensions::ToVector2(qelPivot));
    // The plane stays hidden until `ShowTheme` has filled it.
    themePlane->Owner().SetActive(false);
    // This subscription lasts from creation to destruction, unlike the one for stars, which
    // follows enabling and disabling.
    BillingManager::PremiumCharacterUnlocked.AddOnce(this, &ThemeUI::UnlockPremiumCharacter);
}

void ThemeUI::OnEnable() {
    LevelPlayerPrefs::TotalStarsUpdate.AddOnce(this, &ThemeUI::NoteTotalStars);
}

void ThemeUI::OnDisable() {
    LevelPlayerPrefs::TotalStarsUpdate.Remove(this, &ThemeUI::NoteTotalStars);
}

void ThemeUI::OnDestroy() {
    // `Close` destroys the screen while the static event lives on, so the handler has to be taken
    // off here.
    BillingManager::PremiumCharacterUnlocked.Remove(this, &ThemeUI::UnlockPremiumCharacter);
}

// Completes the character order before the first entry is shown. Both additions look for the entry
// first, so showing the screen again adds no duplicates. When `Random` is allowed it goes to the
// front and is therefore the entry at index 0 that the screen opens on.
void ThemeUI::Show() {
    using enum CharacterTheme;
    const bool hasRandom = std::ranges::find(characterOrder, Random) != characterOrder.end();
    if (!hasRandom && (UnlockManager::IsUnlocked(PlrCharacter_2) || UnlockManager::IsSpecialUnlocked(PlrCharacter_8)))
        characterOrder.insert(characterOrder.begin(), Random);
    if (std::ranges::find(characterOrder, PlrCharacter_8) == characterOrder.end())
        characterOrder.push_back(PlrCharacter_8);
    ShowTheme(TabType::CHARACTER);
}

// The entry and tabs are set up before the plane is shown, so it does not appear with old
// contents.
void ThemeUI::ShowTheme(TabType tab) {
    ShowItemClose();
    TabClicked(tab);
    themePlane->Show();
}

void ThemeUI::Close() {
    // The gallery stays in its scene, so what it shows would outlive the screen.
    if (CharactersUI::HasInstance())
        CharactersUI::Instance()->CloseAll();
    // Destruction waits in the plane's callback, because destroying the owner at once would cut
    // the closing short.
    themePlane->Close([this] { Destroy(Owner()); });
    if (CharacterSelector::HasInstance())
        CharacterSelector::Instance()->Close();
}

// ---- Tabs and paging

void ThemeUI::TabClicked(TabType tab) {
    // Title, tab and index are settled before `ShowItem`, which reads the last two. The tab
    // buttons follow, each comparing the new tab with its own.
    titleTxt->Set(GetName(tab));
    selectedTab = tab;
    index = 0;
    ShowItem();
    if (tabButtons.empty())
        tabButtons = GetComponentsInChildren<TabButton>(Search::All);
    for (const auto& button : tabButtons) {
        button->Owner().SetActive(true);
        button->TabValueChanged(tab);
    }
}

// An empty result marks a tab without a title and leaves it to the caller to report it.
// `TabManager::GetName` also depends on this, casting its own tab type to this one.
std::optional<std::string> ThemeUI::TabTitle(TabType tab) {
    switch (tab) {
    case TabType::CHARACTER: return TextStrings::Get(TextId::ID_CHARACTER);
    case TabType::BABY_BIRD: return TextStrings::Get(TextId::ID_RESCUE);
    case TabType::DRAGON: return TextStrings::Get(TextId::ID_BOSS);
    case TabType::ANIMALS: return TextStrings::Get(TextId::ID_FARM);
    default: return std::nullopt;
    }
}

std::string ThemeUI::GetName(TabType tab) {
    if (auto title = TabTitle(tab))
        return *title;
    QelLog::Error("Invalid tabtype: {}", EnumName(tab));
    return {};
}

// The index may run one past the end here; `ThemePaging::ShowCurrent` brings it back into the
// order.
void ThemeUI::Next() {
    ++index;
    ShowItem();
}

void ThemeUI::Prev() {
    --index;
    ShowItem();
}

void ThemeUI::ShowItem() {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->Click();
    ShowItemClose();
    // The stored costume is read again on every page, which drops a costume that was only tried
    // on. This must come before `ShowCurrent`, since the figure and the costume buttons both use
    // `costumeIndex`.
    if (selectedTab == TabType::CHARACTER)
        costumeIndex = BubbleThemeManager::Instance()->costumeIndex;
    ThemePaging::ShowCurrent(*this);
}

// Gives the next entry a blank screen. `Set` for birds, enemies and animals only adds what it
// needs, so anything left on here would show through.
void ThemeUI::ShowItemClose() {
    // The parent is what gets switched off, the same object that `SetUnlockedCharacter` switches
    // on again as the stage.
    skeletonGraphicsAnim->Owner().Parent()->SetActive(false);
    randomChar->Owner().SetActive(false);
    // A bird, an enemy or an animal of the gallery would otherwise stay over the next entry.
    if (CharactersUI::HasInstance())
        CharactersUI::Instance()->CloseAll();
    for (const auto& hidden : {lockObj, selectedObj, selectObj})
        hidden->SetActive(false);
    // Only characters have costumes, and a tab of birds would otherwise keep the last character's.
    for (const auto& button : costumeBtns)
        button->Owner().SetActive(false);
    lockedImg->Owner().SetActive(false);
    nameText->Set({});
}

// ---- One entry

void ThemeUI::Set(CharacterTheme character) {
    nameText->Set(Extensions::GetName(character));
    if (UnlockManager::IsUnlocked(character)) {
        lockedImg->Owner().SetActive(false);
        selectObj->SetActive(true);
        shadow->SetActive(false);
        // `Random` stands for no single skeleton, so it has a display of its own.
        if (character == CharacterTheme::Random)
            randomChar->Refresh();
        else
            SetUnlockedCharacter(character, true);
        purchaseObj->SetActive(false);
        const bool chosen = character == BubbleThemeManager::Instance()->charTheme;
        selectedObj->SetActive(chosen);
        selectObj->SetActive(!chosen);
    } else {
        purchaseObj->SetActive(false);
        // Both portraits are set, since the coloured one is drawn over the locked one and filled
        // by `ShowCharacterFill`.
        lockedImg->sprite = GetSprite(character, true);
        unlockImg->sprite = GetSprite(character, false);
        lockedImg->Owner().SetActive(true);
        shadow->SetActive(true);
        ThemePaging::ShowLock(Marks(), UnlockManager::characterThemeUnlockMap.LevelOf(character));
        ShowCharacterFill(character);
    }
    ShowCostumes(character);
}

void ThemeUI::Set(RescueBirdTheme bird) {
    ThemePaging::ShowGalleryEntry(Marks(), bird);
}

void ThemeUI::Set(EnemyTheme enemy) {
    ThemePaging::ShowGalleryEntry(Marks(), enemy);
}

void ThemeUI::Set(Animals animal) {
    ThemePaging::ShowGalleryEntry(Marks(), animal);
}

ThemePaging::EntryMarks ThemeUI::Marks() const {
    return {nameText, lockDesc, lockObj, selectObj, selectedObj};
}

Material& ThemeUI::unlockImgMat() const {
    return unlockImg->material;
}

// Fills the portrait by how far the player has come between the previous character's level and
// this one's. If those are 10 and 30 and the player has reached 15, progress is 5 / 20 = 0.25,
// which a linear curve leaves as it is.
void ThemeUI::ShowCharacterFill(CharacterTheme character) {
    const float previous = static_cast<float>(GetPrevCharacterLevel(character));
    const float own = static_cast<float>(UnlockManager::characterThemeUnlockMap.LevelOf(character).value_or(0));
    const float reached = static_cast<float>(UnlockManager::MaxLevelUnlocked());
    // A character without a level has 0 for both `own` and `previous`. It counts as complete,
    // which also avoids a division by zero.
    const float progress = own > previous ? (reached - previous) / (own - previous) : 1;
    unlockFloatValue = unlockFillCurve.Evaluate(progress);
    unlockImgMat().fill = unlockFloatValue;
}

void ThemeUI::ShowCostumes(CharacterTheme character) {
    // `Set` can be called without `ShowItemClose`, so the buttons are hidden here too.
    for (const auto& button : costumeBtns)
        button->Owner().SetActive(false);
    // `Random` has no portrait or costume of its own. The empty check protects the access to the
    // first button below.
    if (character == CharacterTheme::Random || costumeBtns.empty())
        return;
    costumeBtns[0]->SetUpBtn(0, character, GetSprite(character, false));
    // The second button needs the dress, a second skin and a button in the list. Otherwise only
    // the first costume is offered.
    if (WearsCostumes(character) && costumeBtns.size() > 1)
        costumeBtns[1]->SetUpBtn(1, character, GetSecondCostumeSprite(character));
}

// Puts the character's skeleton on the stage in the right skin and starts its idle animation. The
// stage is off while this happens and stays off if the skeleton data is missing.
void ThemeUI::SetUnlockedCharacter(CharacterTheme character, bool showTween) {
    if (!skeletonGraphicsAnim) {
        QelLog::Error("Skeleton Graphics Anim is null");
        return;
    }
    const auto stage = skeletonGraphicsAnim->Owner().Parent();
    stage->SetActive(false);
    const auto data = SkeletonDataLoader::Instance()->GetSkeletonData(character);
    const auto skins = Extensions::GetCostumeNames(character);
    // The first skin is the default, and a character without any gets an empty name.
    std::string skin = skins.empty() ? std::string() : skins.front();
    // `costumeIndex` is shared by all characters, so it is used only for one that wears costumes.
    // It is limited to the list: with two skins, 5 becomes 1. A negative index is raised to 0
    // before the conversion to an unsigned type, where it would turn into a huge number and pick
    // the last skin.
    if (WearsCostumes(character))
        skin = skins[std::clamp<std::size_t>(std::max(costumeIndex, 0), 0, skins.size() - 1)];
    if (!data) {
        QelLog::Error("skeleton data is null");
        return;
    }
    skeletonGraphicsAnim->data = data;
    skeletonGraphicsAnim->skin = skin;
    skeletonGraphicsAnim->animation = "Idle";
    // The new data, skin and animation are assigned before the skeleton is initialised with them,
    // and the looping idle is started after that.
    skeletonGraphicsAnim->Initialize(true);
    skeletonGraphicsAnim->SetAnimation("Idle", true);
    // With a tween the stage is left to its `Show`; otherwise it is simply switched on.
    if (const auto tween = stage->GetComponent<TweenMe>(); showTween && tween)
        tween->Show();
    else
        stage->SetActive(true);
}

Sprite ThemeUI::GetSprite(CharacterTheme character, bool locked) const {
    const auto& icons = locked ? characterLockedIcon : characterUnlockedIcon;
    switch (character) {
    case CharacterTheme::PlrCharacter_1: return icons.plrCharacter_1;
    case CharacterTheme::PlrCharacter_2: return icons.plrCharacter_2;
    case CharacterTheme::PlrCharacter_3: return icons.plrCharacter_3;
    case CharacterTheme::PlrCharacter_4: return icons.plrCharacter_4;
    case CharacterTheme::PlrCharacter_5: return icons.plrCharacter_5;
    case CharacterTheme::PlrCharacter_6: return icons.plrCharacter_6;
    case CharacterTheme::PlrCharacter_7: return icons.plrCharacter_7;
    case CharacterTheme::PlrCharacter_8: return icons.plrCharacter_8;
    default:
        QelLog::Error("TabManager: Unlock Character: {}", EnumName(character));
        return characterLockedIcon.plrCharacter_1;
    }
}

// Another character is logged as an error but still gets the first character's sprite, so the
// button is never without an icon from here.
Sprite ThemeUI::GetSecondCostumeSprite(CharacterTheme character) const {
    if (character != CharacterTheme::PlrCharacter_1)
        QelLog::Error("TabManager: Unlock Character: {}", EnumName(character));
    return secondCostumeSprite.plrCharacter_1;
}

// Finds the highest level in the table that lies strictly below this character's. With levels 10,
// 20 and 30, the character at 30 gets 20 and the one at 10 gets 0. Characters that share a level
// do not count as previous to each other, and the order of the table does not matter.
int ThemeUI::GetPrevCharacterLevel(CharacterTheme character) {
    const auto& table = UnlockManager::characterThemeUnlockMap;
    const int own = table.LevelOf(character).value_or(0);
    int previous = 0;
    for (const auto& [other, level] : table)
        if (level < own)
            previous = std::max(previous, level);
    return previous;
}

// ---- Choosing

void ThemeUI::SelectClicked() {
    const auto analytics = QelGoogleAnalytics::Instance();
    switch (selectedTab) {
    case TabType::DRAGON: {
        const auto enemy = dragonOrder.at(index);
        analytics->SendEventHit("Button", "ThemeDragonSelected", EnumName(enemy), -1);
        BubbleThemeManager::Instance()->SetTheme(enemy);
        break;
    }
    case TabType::CHARACTER: {
        const auto character = characterOrder.at(index);
        analytics->SendEventHit("Button", "ThemeCharacterSelected", EnumName(character), -1);
        BubbleThemeManager::Instance()->SetTheme(character);
        // The costume is stored before `ShowItem` below, which reads it back from the manager and
        // would otherwise lose the one just tried on.
        BubbleThemeManager::Instance()->SetCostume(costumeIndex);
        break;
    }
    default: QelLog::Error("Unknown tab: {} pressing select button", EnumName(selectedTab));
    }
    // The update is announced once the theme is stored, and `ShowItem` then redraws the entry with
    // its mark changed from selectable to selected.
    CharacterSelector::OnCharacterUpdate();
    ShowItem();
}

void ThemeUI::ResetCostumeBtns() {
    for (const auto& button : costumeBtns)
        button->Reset();
}

// A price is asked for only for the premium character and only while billing is connected. In
// other cases the localized word for buying stands in for it.
std::string ThemeUI::GetPremiumCharacterPrice(CharacterTheme character) {
    if (character == CharacterTheme::PlrCharacter_8 && BillingManager::IsBillingConnected())
        return BillingManager::GetPrice(BillingManager::Ids::PREMIUM_CHARACTER_ZIR);
    return TextStrings::Get(TextId::ID_BUY);
}

// Starts the purchase and changes nothing on the screen itself. The character is redrawn when
// `PremiumCharacterUnlocked` is raised. Without a billing connection the player gets a dialog
// instead.
void ThemeUI::PurchaseCharacterZir() {
    if (BillingManager::IsBillingConnected()) {
        BillingManager::Instance()->Purchase(BillingManager::Ids::PREMIUM_CHARACTER_ZIR, "THEME UI");
        return;
    }
    QelDialog::Instance()->Show({.text = TextStrings::Get(TextId::ID_NO_CHARGE),
                                 .title = TextStrings::Get(TextId::ID_PURCHASE_FAILED),
                                 .showClose = true,
                                 .icon = SpriteLoader::Instance()->others.purchaseFailed,
                                 .showEffect = TweenMe::ShowEffect::Scale0to1,
                                 .pivot = QelPivot::None});
}

// ---- Costume buttons

void CostumeBtn::SetUpBtn(int index, CharacterTheme character, Sprite sprite) {
    icon->sprite = sprite;
    theme = character;
    costumeIndex = index;
    // Both tests are needed because `costumeIndex` is one number for the whole screen. If the
    // first character is chosen with costume 1, its second button is ticked, while costume buttons
    // of other characters stay unticked.
    const bool worn = index == themeUI->costumeIndex && character == BubbleThemeManager::Instance()->charTheme;
    selectedObj->SetActive(worn);
    tick->SetActive(worn);
    Owner().SetActive(true);
}

// Clears only the marks; the button stays visible and keeps its costume and character.
void CostumeBtn::Reset() {
    selectedObj->SetActive(false);
    tick->SetActive(false);
}

void CostumeBtn::OnClick() {
    // The first costume's button is also shown for a locked character, so a tap on it is dropped
    // here, before the inherited click.
    if (!UnlockManager::IsUnlocked(theme))
        return;
    QelButtonBase::OnClick();
    // The index must be set before `Set`, which dresses the figure by it. `Set` is called rather
    // than `ShowItem`, because `ShowItem` would reload the stored costume and undo the tap.
    themeUI->costumeIndex = costumeIndex;
    themeUI->ResetCostumeBtns();
    themeUI->Set(theme);
    Owner().SetActive(true);
    // Only the character already in use has its costume stored at once. For another one the tap is
    // a preview, stored if the player then selects that character.
    if (theme == BubbleThemeManager::Instance()->charTheme) {
        selectedObj->SetActive(true);
        tick->SetActive(true);
        BubbleThemeManager::Instance()->SetCostume(costumeIndex);
    }
}

// ---- Tab buttons

void TabButton::OnCreate() {
    QelButtonBase::OnCreate();
    img = GetComponent<Image>();
}

// The screen does the switching and then reports the new tab to all its buttons, this one
// included, through `TabValueChanged`.
void TabButton::OnClick() {
    QelButtonBase::OnClick();
    manager->TabClicked(me);
}

void TabButton::TabValueChanged(ThemeUI::TabType tab) {
    const bool chosen = tab == me;
    // The last sibling is drawn on top, so the larger chosen tab covers the edges of its
    // neighbours.
    if (chosen)
        Owner().SetAsLastSibling();
    // A tab without an `Image` still changes its order and size.
    if (img)
        img->sprite = chosen ? selected : unselected;
    if (const auto rect = Owner().Rect())
        rect->SetSizeDelta(chosen ? SELECTED_SIZE : UNSELECTED_SIZE);
}

} // namespace zorbel
