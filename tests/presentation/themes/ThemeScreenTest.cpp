/*
 * Opens the theme screen for a player who has reached a given level, steps through its tabs and
 * checks what is shown, what is locked and what is stored. Each test goes through Reach(), which
 * starts the game and opens the screen that the static helpers read. The screen's index picks the
 * entry of the open tab; a test that sets it by hand has to call ShowItem() before the display
 * follows. Choices are checked in Prefs, from which BubbleThemeManager reads them on the next run.
 */
#include "board/creatures/LevelCharacterManager.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/animation/Skeleton.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/characters/AnimalItem.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/characters/gallery/BabyBirdThemeDisplayItem.h"
#include "presentation/characters/gallery/CharacterThemeDisplayItem.h"
#include "presentation/characters/gallery/CharactersUI.h"
#include "presentation/characters/gallery/DragonThemeDisplayItem.h"
#include "presentation/characters/gallery/RandomCharacterThemeDisplay.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "presentation/themes/CharacterSelector.h"
#include "presentation/themes/ThemeUI.h"
#include "store/packs/WelcomePackManager.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using enum CharacterTheme;
using Tab = ThemeUI::TabType;

/// A player at the menu who has reached a level, with the theme screen open.
class ThemeScreen : public ::testing::Test {
protected:
    // The level has to be in the preferences before the start command, and the screen is opened
    // after that, because its order of characters depends on the level.
    void Reach(int highestLevel) {
        game.Run(fmt::format("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel {} \n start \n wait-for Buttons/Play",
                             highestLevel));
        game.Run("wait 1");
        CharacterSelector::Instance()->Show();
        game.Run("wait 1");
    }
    static Ref<ThemeUI> Screen() { return CharacterSelector::Instance()->themeUI; }
    // The index counts within the open tab, so this has a meaning on the character tab alone.
    static CharacterTheme ShownCharacter() { return Screen()->characterOrder.at(Screen()->index); }
    static SkeletonData Figure() { return Screen()->skeletonGraphicsAnim->data; }
    static bool Shows(const Ref<SceneObject>& object) { return object->IsActive(); }
    /// Whether the gallery shows anything.
    static bool GalleryShows() {
        const auto gallery = CharactersUI::Instance();
        // Generic, so that one check serves all four lists whatever the type of their items.
        const auto shown = [](const auto& items) {
            return std::ranges::any_of(items, [](const auto& item) { return item->Owner().IsActive(); });
        };
        return shown(gallery->myBabyBirds) || shown(gallery->myDragons) || shown(gallery->myAnimals) ||
               shown(gallery->mycharacters);
    }

    Game game;
};

TEST_F(ThemeScreen, BelowTheSecondCharacterItIsLockedAndTheOrderHasNoRandom) {
    Reach(30);
    const std::vector expected{PlrCharacter_1, PlrCharacter_2, PlrCharacter_3, PlrCharacter_4,
                               PlrCharacter_5, PlrCharacter_6, PlrCharacter_7, PlrCharacter_8};
    EXPECT_EQ(Screen()->characterOrder, expected);
    EXPECT_EQ(Screen()->titleTxt->Get(), "Character");
    EXPECT_TRUE(Shows(Screen()->selectedObj)) << "the first character is the one in use";

    Screen()->Prev();
    EXPECT_EQ(ShownCharacter(), PlrCharacter_8) << "the way back wraps to the last";
    EXPECT_EQ(Screen()->lockDesc->Get(), "Level 4000");
    // The first step wraps from the last character to the first, the second reaches
    // PlrCharacter_2.
    Screen()->Next();
    Screen()->Next();
    EXPECT_EQ(ShownCharacter(), PlrCharacter_2);
    EXPECT_EQ(Screen()->nameText->Get(), "Mr. Tollo");
    EXPECT_EQ(Screen()->lockDesc->Get(), "Level 45");
    EXPECT_TRUE(Shows(Screen()->lockObj) && Shows(Screen()->lockedImg->Owner()));
    EXPECT_FALSE(Shows(Screen()->selectObj) || Shows(Screen()->selectedObj)) << "a locked character cannot be chosen";
    // There is no unlock level before 45 to count from, so the share is 30 / 45, about 0.67,
    // before the curve is applied.
    EXPECT_FLOAT_EQ(Screen()->unlockImg->material.fill, Screen()->unlockFillCurve.Evaluate(30.f / 45));
}

TEST_F(ThemeScreen, TheFillOfALockedCharacterCountsFromThePreviousOne) {
    Reach(150);
    // From level 45 on Random takes index 0, so here the index equals the number of the character.
    Screen()->index = 3;
    Screen()->ShowItem();
    EXPECT_EQ(ShownCharacter(), PlrCharacter_3);
    // Counts from 45, where the second character came, to 200, where the third does: 105 / 155,
    // about 0.68. Counted from zero it would be 0.75.
    EXPECT_FLOAT_EQ(Screen()->unlockFloatValue, Screen()->unlockFillCurve.Evaluate((150.f - 45) / (200 - 45)));
}

TEST_F(ThemeScreen, AtLevel44TheSecondCharacterIsLockedAndAt45ItPlaysAfterARestart) {
    Reach(44);
    Screen()->Next();
    ASSERT_EQ(ShownCharacter(), PlrCharacter_2);
    EXPECT_FALSE(Shows(Screen()->selectObj));

    LevelPlayerPrefs::SetUnlock(45);
    // The order still dates from level 44; showing the screen again builds it with Random in
    // front.
    CharacterSelector::Instance()->Show();
    EXPECT_EQ(Screen()->characterOrder.front(), Random) << "the second character brings the random pick";
    // Random is at 0 and the first character at 1, so the second is at 2.
    Screen()->index = 2;
    Screen()->ShowItem();
    ASSERT_EQ(ShownCharacter(), PlrCharacter_2);
    game.Run("wait 1 \n tap Select \n wait 1");
    EXPECT_EQ(Prefs::GetInt(BubbleThemeManager::PP_KEY_CHARACTER_THEME, 0), 2);
    EXPECT_TRUE(Shows(Screen()->selectedObj));

    // What is stored is what the next run reads.
    DestroyNow(BubbleThemeManager::Instance()->Owner());
    EXPECT_EQ(BubbleThemeManager::Instance()->charTheme, PlrCharacter_2);
    // Beyond the stored value, the level itself must bring the chosen character on.
    game.Run("level 47 \n wait 3");
    EXPECT_EQ(LevelCharacterManager::Instance()->selectedCharacter->me, PlrCharacter_2);
}

TEST_F(ThemeScreen, RandomIsChosenAndRotatesThroughTheUnlockedCharacters) {
    Reach(60);
    ASSERT_EQ(ShownCharacter(), Random);
    const auto tollo = SkeletonDataLoader::Instance()->GetSkeletonData(PlrCharacter_2);
    const auto ziruvo = SkeletonDataLoader::Instance()->GetSkeletonData(PlrCharacter_1);
    EXPECT_EQ(Screen()->randomChar->displayCharacters, (std::vector{PlrCharacter_1, PlrCharacter_2}));
    // Begins with the figure on show and grows at each change, so four entries mean three switches
    // within the 10 seconds.
    std::vector<SkeletonData> seen{Figure()};
    for (int tick = 0; tick < 20; ++tick) {
        game.RunSeconds(0.5);
        if (Figure() != seen.back())
            seen.push_back(Figure());
    }
    EXPECT_GE(seen.size(), 4u);
    // The two figures must alternate strictly from the first character on: even places hold
    // PlrCharacter_1, odd ones PlrCharacter_2.
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 ? tollo : ziruvo) << "switch " << i;

    // Puts another character in use first, so that the click on Random has something to change.
    // Random is stored as 100.
    BubbleThemeManager::Instance()->SetTheme(PlrCharacter_1);
    Screen()->SelectClicked();
    EXPECT_EQ(Prefs::GetInt(BubbleThemeManager::PP_KEY_CHARACTER_THEME, 0), 100);
}

TEST_F(ThemeScreen, EveryTabHasATitleAndOnlyEntriesWithNames) {
    Reach(100);
    for (const Tab tab : {Tab::CHARACTER, Tab::BABY_BIRD, Tab::DRAGON, Tab::ANIMALS}) {
        Screen()->TabClicked(tab);
        EXPECT_FALSE(Screen()->titleTxt->Get().empty()) << EnumName(tab);
        const std::string first = Screen()->nameText->Get();
        // Each entry is checked before the index is looked at; a test at the top would end the
        // loop at once on entry 0. It stops when Next() has wrapped round, and the name must then
        // be the first again.
        do {
            EXPECT_FALSE(Screen()->nameText->Get().empty()) << EnumName(tab) << " " << Screen()->index;
            // This is the largest int, which would tell the player of a level that cannot be
            // reached.
            EXPECT_NE(Screen()->lockDesc->Get(), "Level 2147483647");
            Screen()->Next();
        } while (Screen()->index != 0);
        EXPECT_EQ(Screen()->nameText->Get(), first);
    }
}

TEST_F(ThemeScreen, TheGalleryShowsOnlyTheEntryOnShowAndLeavesWithTheScreen) {
    Reach(100);
    Screen()->TabClicked(Tab::BABY_BIRD);
    EXPECT_TRUE(GalleryShows());
    EXPECT_FALSE(Shows(Screen()->selectObj)) << "birds are not chosen";
    // Also proves that a change of tab clears the bird that the gallery has just shown.
    Screen()->TabClicked(Tab::CHARACTER);
    EXPECT_FALSE(GalleryShows()) << "a character is drawn by the screen itself";

    Screen()->TabClicked(Tab::DRAGON);
    Screen()->Next();
    EXPECT_TRUE(GalleryShows());
    Screen()->SelectClicked();
    // The entry after the first in the dragon tab is the one stored, as the number of its enum
    // value.
    EXPECT_EQ(Prefs::GetInt(BubbleThemeManager::PP_KEY_DRAGON_THEME, 0), static_cast<int>(EnemyTheme::Minion_First));
    EXPECT_TRUE(Shows(Screen()->selectedObj));

    Screen()->Close();
    // The gallery is an object apart from the screen, so closing has to empty it as well. The
    // selector lets go of its screen too, and Screen() is empty from here on.
    EXPECT_FALSE(GalleryShows());
    EXPECT_FALSE(CharacterSelector::Instance()->themeUI);
}

TEST_F(ThemeScreen, TheSecondCostumeOfTheCharacterInUseIsStoredAtOnce) {
    // Comes before Reach(), so that the second costume is already owned when the screen opens.
    WelcomePackManager::SetDressPurchased(true);
    Reach(60);
    BubbleThemeManager::Instance()->SetTheme(PlrCharacter_1);
    // The screen opens on Random at this level, and one step leads to the first character, which
    // is the one in use.
    Screen()->Next();
    ASSERT_EQ(ShownCharacter(), PlrCharacter_1);
    ASSERT_TRUE(Shows(Screen()->costumeBtns[1]->Owner()));
    Screen()->costumeBtns[1]->OnClick();
    EXPECT_EQ(Prefs::GetInt(BubbleThemeManager::PP_KEY_COSTUME_INDEX, 0), 1);
    EXPECT_EQ(Screen()->skeletonGraphicsAnim->skin, "Costume-01");

    Screen()->Next();
    // The character shown now is not the one in use, so its costume 0 must not overwrite the
    // stored 1.
    Screen()->costumeBtns[0]->OnClick();
    EXPECT_EQ(Prefs::GetInt(BubbleThemeManager::PP_KEY_COSTUME_INDEX, 0), 1) << "another character is only dressed up";
}

} // namespace
} // namespace zorbel::test
