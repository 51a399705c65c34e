/*
 * Opens the avatar chooser over the menu and checks its grid, its mark and the places that show
 * the chosen picture. The chosen id lives in the user settings, and the pictures come from
 * SpriteLoader. The tests click a cell directly and then compare the sprites of other objects with
 * the one in that cell. The last test needs no chooser and asks SkeletonDataLoader for the
 * animated avatars alone.
 */
#include "accounts/profile/AvtaarView.h"
#include "foundation/QelSetting.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "presentation/themes/CharacterThemeIcon.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

/// A player at the menu with the avatar chooser open on the saved avatar.
class Avatars : public ::testing::Test {
protected:
    // The saved id differs from test to test, so this is a helper and not a SetUp. The id is
    // stored before the chooser opens, so that the popup and the settings agree from the start.
    void Open(int savedId) {
        game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 1");
        Setting().AvtaarId = savedId;
        PopupCanvas::Instance()->ShowAvtaarSelectionPopUp(savedId);
        game.Run("wait 1");
        chooser = SceneObject::FindComponent<AvtaarSelectionPopUp>();
        ASSERT_TRUE(chooser);
    }
    static QelSetting::UserSetting& Setting() { return QelSetting::Instance()->userSetting; }
    // Collected anew at each call, and usable only once chooser is set.
    std::vector<Ref<AvtaarView>> Cells() const { return chooser->Holder->GetComponentsInChildren<AvtaarView>(); }
    // Gives the first marked cell in the order of the grid, or null if none is marked. An old mark
    // left on an earlier cell would therefore be returned in place of the new one.
    Ref<AvtaarView> Marked() const {
        for (const auto& cell : Cells())
            if (cell->Selection->IsActive())
                return cell;
        return nullptr;
    }

    Game game;
    Ref<AvtaarSelectionPopUp> chooser;
};

TEST_F(Avatars, TheGridHoldsEveryAvatarOnceWithTheSavedOneMarked) {
    Open(7);
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 36u) << "no season runs, so there is no animated avatar";
    // Sets drop duplicates, so a size of 36 proves that no id and no picture occurs twice among
    // the 36 cells.
    std::set<int> ids;
    std::set<std::string> pictures;
    for (const auto& cell : cells) {
        ids.insert(cell->Id);
        pictures.insert(cell->Avtaar->sprite.Name());
    }
    EXPECT_EQ(ids.size(), 36u);
    EXPECT_EQ(pictures.size(), 36u) << "each avatar has a picture of its own";
    ASSERT_TRUE(Marked());
    EXPECT_EQ(Marked()->Id, 7);
    EXPECT_EQ(chooser->profileImage->sprite, Marked()->Avtaar->sprite);
}

TEST_F(Avatars, ANewAvatarShowsEverywhereAtOnce) {
    const char* icon = "{size: 100, Image: {}, CharacterThemeIcon: {}}";
    Open(3);
    // One icon exists before the choice and must be updated by the click; the other is made
    // afterwards and must start with the new picture.
    const auto shownBefore = Spawn(icon, PopupCanvas::Instance()->GeneralPopUpParent);
    const auto chosen = Cells().at(20);
    chosen->OnAvtaarClick();
    const auto shownAfter = Spawn(icon, PopupCanvas::Instance()->GeneralPopUpParent);
    EXPECT_EQ(Setting().AvtaarId, chosen->Id);
    // The id 100 means no animated avatar: it has no skeleton, while 101 to 106 have one each. A
    // choice of a still picture sets it.
    EXPECT_EQ(Setting().AnimatedAvtaarId, 100);
    for (const Ref<SceneObject>& shown : {shownBefore, shownAfter, Ref<SceneObject>(chooser->profileImage->Owner())})
        EXPECT_EQ(shown->GetComponent<Image>()->sprite, chosen->Avtaar->sprite) << shown->name;
    EXPECT_EQ(Marked(), chosen) << "one mark, on the new choice";
}

TEST_F(Avatars, TheMapsProfileButtonWearsTheChosenAvatar) {
    // Does not use Open(), because the profile button is on the map and the chooser has to open
    // above it.
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 1");
    game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait 8");
    const auto face = SceneObject::FindInScenes("Hud/SafeArea/TopBar/Corner/Profile/Picture");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetComponent<Image>()->sprite, SpriteLoader::Instance()->GetAvtarFromId(Setting().AvtaarId).Sprite);
    PopupCanvas::Instance()->ShowAvtaarSelectionPopUp(Setting().AvtaarId);
    game.Run("wait 1");
    chooser = SceneObject::FindComponent<AvtaarSelectionPopUp>();
    // Takes another cell when 11 is the saved id, so that the click brings a change that the
    // button can show.
    const auto chosen = Cells().at(Setting().AvtaarId == 11 ? 12 : 11);
    chosen->OnAvtaarClick();
    EXPECT_EQ(face->GetComponent<Image>()->sprite, chosen->Avtaar->sprite);
}

TEST_F(Avatars, AnIdWithoutAPictureMarksNothingAndShowsTheFirst) {
    // No cell has the id 99. The chooser then hides its large picture, while an icon elsewhere
    // falls back to the first avatar in the list.
    Open(99);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(chooser->profileImage->Owner().IsActive());
    const auto icon =
        Spawn("{size: 100, Image: {}, CharacterThemeIcon: {}}", PopupCanvas::Instance()->GeneralPopUpParent);
    EXPECT_EQ(icon->GetComponent<Image>()->sprite, SpriteLoader::Instance()->PlayerProfileAvtaars.front().Sprite);
}

TEST_F(Avatars, EachSeasonsAnimatedAvatarHasItsIdleAnimations) {
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play");
    // Each id is one season's avatar. The rig is asserted first, since asking an empty one for its
    // animations would tell nothing.
    for (int id = 101; id <= 106; ++id) {
        const auto rig = SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(id);
        ASSERT_TRUE(rig) << id;
        for (const char* animation : {"Idle", "IdleAction1", "IdleAction2"})
            EXPECT_TRUE(rig.HasAnimation(animation)) << id << " " << animation;
    }
    EXPECT_FALSE(SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(100));
}

} // namespace
} // namespace zorbel::test
