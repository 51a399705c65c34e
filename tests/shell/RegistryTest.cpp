/*
 * Checks how names, ids and scene indices lead to assets, and what comes back when the key is
 * unknown. The bundle and audio tests ask shared instances directly, the sprite tests spawn small
 * objects from text descriptions, and the scene test runs a whole game. Where silence matters, a
 * log capture is made before the lookup, so that messages count as part of the result.
 */
#include "events/SeasonalPackManager.h"
#include "platform/ui/Image.h"
#include "shell/QelSceneActivator.h"
#include "shell/QelSceneManager.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/assets/ResourceLoader.h"
#include "support/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(AssetBundles, ATemplateComesOnlyFromItsBundleAndTheSlotOutlivesABadName) {
    const auto bundles = QelAssetBundleManager::Instance();
    EXPECT_FALSE(bundles->GetSprite("piece_bauble", "no such bundle"));
    EXPECT_TRUE(bundles->GetPopUp("QelDialogUIPopUp"));
    EXPECT_FALSE(bundles->GetPopUp("HomeCanvasEaster"));
    EXPECT_TRUE(bundles->GetPrefab("HomeCanvasEaster", "easter"));
    // A bundle name that does not exist still leads to the prefab, whereas the existing but wrong
    // bundle on the next line does not.
    EXPECT_TRUE(bundles->GetPrefab("HomeCanvasEaster", "no such bundle"));
    EXPECT_FALSE(bundles->GetPrefab("HomeCanvasEaster", "regular"));
}

TEST(AssetBundles, ASeasonalImageUsesTheRegularBundleAtChristmas) {
    const test::LogCapture log;
    SeasonalPackManager::Instance()->season = ThemeCode::Christmas;
    const auto object = test::Spawn("{size: 10, Image: {}, LoadFromAssetBundle: {fileName: piece_bauble}}");
    test::RunFrames();
    EXPECT_EQ(object->GetComponent<Image>()->sprite.Name(), "piece_bauble");
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_FALSE(log.Contains("LOADING: christmas"));
}

TEST(ResourceLoader, AKeptClipComesAtOnce) {
    int calls = 0;
    // Counts clips rather than calls: an empty clip adds nothing.
    const auto count = [&](const AudioClip& clip) { calls += clip ? 1 : 0; };
    ResourceLoader::Instance()->GetAudioAsync(count, "Menu", true);
    EXPECT_EQ(calls, 0);
    test::RunFrames(2);
    // The first request has answered during the two frames above. This one must answer before it
    // returns, as no frame runs before the total of 2 is checked.
    ResourceLoader::Instance()->GetAudioAsync(count, "Menu", true);
    EXPECT_EQ(calls, 2);
}

TEST(SpriteLoader, FallsBackForUnknownValues) {
    const test::LogCapture log;
    const auto sprites = test::Spawn(R"(
SpriteLoader:
  avtaar: {Character0: icon_star, Character11: icon_coin}
  PlayerProfileAvtaars: [{Id: 4, Sprite: icon_star}, {Id: 7, Sprite: icon_coin}]
  characterIcon: {ply_Character_7: icon_star}
  characterCryingIcon: {ply_Character_6: icon_coin, ply_Character_7: icon_coin}
  questBoostIcon: {locked: icon_lock})")
                             ->GetComponent<SpriteLoader>();

    EXPECT_EQ(sprites->GetAvtaar("11").Name(), "icon_coin");
    // There is no Character12, so the picture of Character0 is given; likewise the unknown id 99
    // below gives the first profile, whose Id is 4.
    EXPECT_EQ(sprites->GetAvtaar("12").Name(), "icon_star");
    EXPECT_EQ(sprites->GetAvtarFromId(7).Id, 7);
    EXPECT_EQ(sprites->GetAvtarFromId(99).Id, 4);
    EXPECT_EQ(sprites->GetCharacterCryingIcon(CharacterTheme::PlrCharacter_6).Name(), "icon_coin");
    // Character 7 stands in both tables, and the entry of characterIcon is the one expected.
    EXPECT_EQ(sprites->GetCharacterCryingIcon(CharacterTheme::PlrCharacter_7).Name(), "icon_star");
    // Has to come before the gift lookup, which writes a message about its unknown value.
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(sprites->GetQuestGiftIcon(GiftType::JACKPOT).Name(), "icon_lock");
    EXPECT_TRUE(log.Contains("Unknown gift Icon : JACKPOT"));
}

TEST(QelSceneActivator, ShowsItsContentOnlyInItsScene) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait 1");
    const auto content =
        test::Spawn("{QelSceneActivator: {myLevel: MENU, content: [Content]}, /Content: {}}")->Child(0);
    // Scene 3 switches the content on and scene 6 switches it off again, so the first check of
    // each pass also confirms the state the last one left.
    for (const int scene : {3, 6}) {
        EXPECT_EQ(content->IsActive(), scene != 3);
        QelSceneManager::LoadSceneAsync(scene);
        game.RunFrames(3);
        EXPECT_EQ(content->IsActive(), scene == 3);
    }
}

} // namespace
} // namespace zorbel
