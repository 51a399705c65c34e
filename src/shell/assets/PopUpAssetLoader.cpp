/*
 * Maps each pop-up the game can ask for to the asset that holds it, so that callers need to know
 * neither asset names nor bundles. Most methods pass a fixed name to the getter of one bundle
 * family. Those for timed events go through `EventPopup`, which takes name and bundle from the
 * event's descriptor, and then through `GetEventPopup`, which finds the getter that suits the
 * bundle. The class keeps no state of its own: what a method returns is what the getter gave it,
 * so callers must deal with an empty result themselves.
 */
#include "shell/assets/PopUpAssetLoader.h"

#include "events/EventTable.h"
#include "platform/assets/Resources.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

// Dereferences the singleton without a test, so the bundle manager must exist before a pop-up is
// asked for.
QelAssetBundleManager& Bundles() {
    return *QelAssetBundleManager::Instance();
}

/// The pop-up of a timed event that its descriptor names at `index`.
template <class Event>
Ref<SceneObject> EventPopup(Event event, std::size_t index) {
    // Neither the descriptor nor the index is checked here: the event must be in the table and
    // name more than `index` pop-ups. A template, because timed events come from two enums,
    // `GameEvents` and `ShortEvents`.
    return PopUpAssetLoader::GetEventPopup(EventTable::Find(event)->popups[index]);
}

} // namespace

// Chooses the getter by the text of the bundle's name. Three bundles have getters of their own,
// and any other name goes to `GetPrefab` together with the bundle, so an event in a new bundle
// needs no new branch.
Ref<SceneObject> PopUpAssetLoader::GetEventPopup(const EventTemplate& popup) {
    // As a view, it makes the comparisons below go by characters and not by pointer.
    const std::string_view bundle = popup.bundle;
    if (bundle == QelAssetBundleManager::EVENT_POPUPS_BUNDLE_NAME)
        return Bundles().GetEventsPopUp(popup.name);
    if (bundle == QelAssetBundleManager::GAME_POPUP_BUNDLE_NAME)
        return Bundles().GetPopUp(popup.name);
    if (bundle == QelAssetBundleManager::BUILD_O_CLOCK_BUNDLE_NAME)
        return Bundles().GetBuildOClockUI(popup.name);
    return Bundles().GetPrefab(popup.name, popup.bundle);
}

// The names passed from here on are keys of assets and must match them to the letter. Their
// endings vary between `PopUp` and `Popup`, and not always as in the method's own name, so copy
// them and do not derive them.
Ref<SceneObject> PopUpAssetLoader::GetTourneyWelcomePopUp() {
    return Bundles().GetPopUp("TourneyWelcomePopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetTourneyRewardPopUp() {
    return Bundles().GetPopUp("TourneyRewardPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetTourneyMessagePopUp() {
    return Bundles().GetPopUp("TourneyMessagePopup");
}

Ref<SceneObject> PopUpAssetLoader::GetTourneyNoNetworkPopUp() {
    return Bundles().GetPopUp("TourneyNoNetworkPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetDisableRewardedAdsPopUp() {
    return Bundles().GetPopUp("DisableRewardedAdsPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetFBConnectUIPopUp() {
    return Bundles().GetPopUp("FBConnectUIPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetBuyLifeUIPopUp() {
    return Bundles().GetPopUp("BuyLifeUIPopUp");
}

// The three dialog methods differ from their assets in more than the `Get`: the asset names begin
// with `QelDialog`, and the one for buying has `Buy` after it.
Ref<SceneObject> PopUpAssetLoader::GetDialogUIPopUp() {
    return Bundles().GetPopUp("QelDialogUIPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetBuyDialogUIPopUp() {
    return Bundles().GetPopUp("QelDialogBuyUIPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetExitDialogPopUp() {
    return Bundles().GetPopUp("QelDialogExitPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetCrownRushInfoPopup() {
    return Bundles().GetPopUp("CrownRushInfoPopUp");
}

// Entry 0 of the `KeyRush` descriptor; `GetFeedFrenzyInfoPopup` takes entry 1 of the same one.
// Reordering that event's pop-ups in the table would swap what these two return.
Ref<SceneObject> PopUpAssetLoader::GetLiveOpsPopup() {
    return EventPopup(EventScheduler::GameEvents::KeyRush, 0);
}

Ref<SceneObject> PopUpAssetLoader::GetPuzzleQuestPopup() {
    return Bundles().GetPopUp("PuzzleQuestInfo");
}

Ref<SceneObject> PopUpAssetLoader::GetRaceStartPopup() {
    return Bundles().GetPopUp("RaceStartPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetRaceEndPopup() {
    return Bundles().GetPopUp("RaceCompletePopUp");
}

// The `[Off]` is part of the asset's name, not a switch read by this code.
Ref<SceneObject> PopUpAssetLoader::GetInernetWarningPopUp() {
    return Bundles().GetPopUp("InternetWarningPopup[Off]");
}

Ref<SceneObject> PopUpAssetLoader::GetVeteranUIPopup() {
    return Bundles().GetPopUp("VeteranUIPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetPhotoUIPopUp() {
    return Bundles().GetPopUp("PhotoUI");
}

Ref<SceneObject> PopUpAssetLoader::GetDailyLoginRewardPopUp() {
    return Bundles().GetPopUp("DailyLoginRewardUI");
}

// Comes from `Resources` and not from a bundle, unlike its four companions below, so it does not
// pass through the bundle manager.
Ref<SceneObject> PopUpAssetLoader::GetZidivuvIrirTiersPopup() {
    return Resources::LoadTemplate("Pass/Tiers");
}

Ref<SceneObject> PopUpAssetLoader::GetZidivuvIrirInfoPopup() {
    return Bundles().GetZidivuvIrirPopUp("ZidivuvIrirInfoPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetZidivuvIrirPurchasePopup() {
    return Bundles().GetZidivuvIrirPopUp("ZidivuvIrirPurchasePopup");
}

Ref<SceneObject> PopUpAssetLoader::GetZidivuvIrirEventStartPopup() {
    return Bundles().GetZidivuvIrirPopUp("ZidivuvIrirEventStartPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetZidivuvIrirEventEndPopup() {
    return Bundles().GetZidivuvIrirPopUp("ZidivuvIrirEventEndPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetCatchTheThiefPopup() {
    return EventPopup(EventScheduler::GameEvents::CatchTheThief, 0);
}

Ref<SceneObject> PopUpAssetLoader::GetCoinBonanzaUnlockPopup() {
    return EventPopup(EventScheduler::GameEvents::CoinBonanza, 0);
}

// Named here directly, though it is an event's pop-up: changing the event table has no effect on
// it, nor on the two wager pop-ups.
Ref<SceneObject> PopUpAssetLoader::GetStarDuelProgressPopup() {
    return Bundles().GetEventsPopUp("StarDuelProgressPopUp");
}

Ref<SceneObject> PopUpAssetLoader::GetFeedFrenzyInfoPopup() {
    return EventPopup(EventScheduler::GameEvents::KeyRush, 1);
}

Ref<SceneObject> PopUpAssetLoader::GetWagerPopup() {
    return Bundles().GetEventsPopUp("WagerEventPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetWagerInfoPopup() {
    return Bundles().GetEventsPopUp("WagerInfoPopup");
}

// `ShortEvents` is a separate enum, and its type is what leads `EventTable::Find` to the right
// descriptor.
Ref<SceneObject> PopUpAssetLoader::GetHappyHourIntroPopup() {
    return EventPopup(ShortEventSchedular::ShortEvents::HappyHour, 0);
}

Ref<SceneObject> PopUpAssetLoader::GetFreeBoosterIntroPopup() {
    return EventPopup(ShortEventSchedular::ShortEvents::FreeBooster, 0);
}

// The caller supplies the asset's name, which goes on unchanged; the same is true of
// `GetStorePopup` and `GetRaidPopUp`.
Ref<SceneObject> PopUpAssetLoader::GetWelcomePackPopup(const std::string& name) {
    return Bundles().GetWelcomePackPopUp(name);
}

Ref<SceneObject> PopUpAssetLoader::GetStorePopup(const std::string& name) {
    return Bundles().GetStorePopUp(name);
}

// Kept with the store's pop-ups, whereas the layouts from `GetCrossPromoObj` are game scene
// assets.
Ref<SceneObject> PopUpAssetLoader::GetCrossPromoPopUp() {
    return Bundles().GetStorePopUp("CrossPromoUI");
}

Ref<SceneObject> PopUpAssetLoader::GetRaidPopUp(const std::string& name) {
    return Bundles().GetRaidPopUp(name);
}

Ref<SceneObject> PopUpAssetLoader::GetSettingPopUp() {
    return Bundles().GetSettingPopUp("SettingUI");
}

Ref<SceneObject> PopUpAssetLoader::GetSubSettingPopUp() {
    return Bundles().GetSettingPopUp("SubSettingUI");
}

Ref<SceneObject> PopUpAssetLoader::GetProfilePopUp() {
    return Bundles().GetSettingPopUp("ProfileUI");
}

Ref<SceneObject> PopUpAssetLoader::GetAvtaarSelectionPopup() {
    return Bundles().GetSettingPopUp("AvtaarSelectionPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetflagSelectionPopup() {
    return Bundles().GetSettingPopUp("FlagChangePopup");
}

Ref<SceneObject> PopUpAssetLoader::GetNameEditorPopup() {
    return Bundles().GetSettingPopUp("NameEditorPopup");
}

Ref<SceneObject> PopUpAssetLoader::GetPetSelectionPopup() {
    return Bundles().GetSettingPopUp("PetSelectPopUp");
}

// The asset is called `ThemeUI`, so a search for the method's name will not find it.
Ref<SceneObject> PopUpAssetLoader::GetCharacterSelectionPopUp() {
    return Bundles().GetSettingPopUp("ThemeUI");
}

// The number becomes part of the name: id 3 asks for `RewardMultiplier_3`. The id is not checked
// against a range, so there has to be an asset for each id that callers use.
Ref<SceneObject> PopUpAssetLoader::GetRewardMultiplierMeter(int id) {
    return Bundles().GetGameSceneAsset("RewardMultiplier_" + std::to_string(id));
}

Ref<SceneObject> PopUpAssetLoader::GetReadyGoTextObj(int id) {
    return Bundles().GetGameSceneAsset("ReadyGoText_" + std::to_string(id));
}

Ref<SceneObject> PopUpAssetLoader::GetBonusLevelTextObj() {
    return Bundles().GetGameSceneAsset("BonusLevelText");
}

// No underscore before the number here, unlike the two numbered names above: id 2 gives
// `CrossPromoLayout2`.
Ref<SceneObject> PopUpAssetLoader::GetCrossPromoObj(int id) {
    return Bundles().GetGameSceneAsset("CrossPromoLayout" + std::to_string(id));
}

} // namespace zorbel
