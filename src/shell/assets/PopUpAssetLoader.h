/*
 * Offers static getters, so a caller needs no instance, and the class declares no state of its
 * own. Where the method alone settles which template is meant it takes no argument; where several
 * templates share a role, the caller passes a name, an id or an event's descriptor. Each getter
 * returns a `Ref<SceneObject>`, so test the result before making an object from it.
 */
#pragma once

#include "platform/scene/SceneObject.h"

#include <string>

namespace zorbel {

// Declared without its definition because the getter below takes it only by reference; code that
// reads its members must include the real one.
struct EventTemplate;

/// Gives the template of each pop-up by its role; none when it cannot be read. The caller makes the pop-up from it.
class PopUpAssetLoader {
public:
    // General
    static Ref<SceneObject> GetTourneyWelcomePopUp();
    static Ref<SceneObject> GetTourneyRewardPopUp();
    static Ref<SceneObject> GetTourneyMessagePopUp();
    static Ref<SceneObject> GetTourneyNoNetworkPopUp();
    static Ref<SceneObject> GetDisableRewardedAdsPopUp();
    static Ref<SceneObject> GetFBConnectUIPopUp();
    static Ref<SceneObject> GetBuyLifeUIPopUp();
    static Ref<SceneObject> GetDialogUIPopUp();
    static Ref<SceneObject> GetBuyDialogUIPopUp();
    static Ref<SceneObject> GetExitDialogPopUp();
    static Ref<SceneObject> GetCrownRushInfoPopup();
    static Ref<SceneObject> GetLiveOpsPopup();
    static Ref<SceneObject> GetPuzzleQuestPopup();
    static Ref<SceneObject> GetRaceStartPopup();
    static Ref<SceneObject> GetRaceEndPopup();
    static Ref<SceneObject> GetInernetWarningPopUp();
    static Ref<SceneObject> GetVeteranUIPopup();
    static Ref<SceneObject> GetPhotoUIPopUp();
    static Ref<SceneObject> GetDailyLoginRewardPopUp();

    // The pass
    static Ref<SceneObject> GetZidivuvIrirTiersPopup();
    static Ref<SceneObject> GetZidivuvIrirInfoPopup();
    static Ref<SceneObject> GetZidivuvIrirPurchasePopup();
    static Ref<SceneObject> GetZidivuvIrirEventStartPopup();
    static Ref<SceneObject> GetZidivuvIrirEventEndPopup();

    // Events: the timed events' own are named by their descriptors
    static Ref<SceneObject> GetEventPopup(const EventTemplate& popup);
    // Takes no descriptor, unlike `GetEventPopup`, and so do the others down to the packs: another
    // pop-up of this sort needs a method of its own.
    static Ref<SceneObject> GetCatchTheThiefPopup();
    static Ref<SceneObject> GetCoinBonanzaUnlockPopup();
    static Ref<SceneObject> GetStarDuelProgressPopup();
    static Ref<SceneObject> GetFeedFrenzyInfoPopup();
    static Ref<SceneObject> GetWagerPopup();
    static Ref<SceneObject> GetWagerInfoPopup();
    static Ref<SceneObject> GetHappyHourIntroPopup();
    static Ref<SceneObject> GetFreeBoosterIntroPopup();

    // Packs
    static Ref<SceneObject> GetWelcomePackPopup(const std::string& name);

    // The store
    static Ref<SceneObject> GetStorePopup(const std::string& name);
    // Not to be confused with `GetCrossPromoObj`, which takes an id and belongs to the pieces of
    // the game scene.
    static Ref<SceneObject> GetCrossPromoPopUp();

    // Raids
    static Ref<SceneObject> GetRaidPopUp(const std::string& name);

    // Settings and profile
    static Ref<SceneObject> GetSettingPopUp();
    static Ref<SceneObject> GetSubSettingPopUp();
    static Ref<SceneObject> GetProfilePopUp();
    static Ref<SceneObject> GetAvtaarSelectionPopup();
    static Ref<SceneObject> GetflagSelectionPopup();
    static Ref<SceneObject> GetNameEditorPopup();
    static Ref<SceneObject> GetPetSelectionPopup();
    static Ref<SceneObject> GetCharacterSelectionPopUp();

    // Pieces of the game scene
    static Ref<SceneObject> GetRewardMultiplierMeter(int id);
    // The id is a plain int, so the compiler accepts any number, and only the result tells whether
    // a template was found for it.
    static Ref<SceneObject> GetReadyGoTextObj(int id);
    static Ref<SceneObject> GetBonusLevelTextObj();
    static Ref<SceneObject> GetCrossPromoObj(int id);
};

} // namespace zorbel
