/*
 * Decides what a press of a boost leads to and runs the panel that sells boosts.
 * `BoostButtonPressed` records the boost, rejects presses at the wrong moment, then tries to use
 * the boost; only when that reports false does `Show` open the panel. A purchase comes back
 * through `BuyBoostPressed`, which puts the new boost to use and closes the panel. `myBoost` ties
 * these steps together: the panel's texts, prices and purchases all refer to the last press.
 */
#include "play/boosts/BoostDialogUI.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/input/QelEscapeButton.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/QelToast.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/boosts/BuyBoostItemUI.h"
#include "presentation/audio/QelAudioSource.h"
#include "services/ads/offers/RewardedAdBoost.h"
#include "settings/help/TutorialOverlay.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(BoostDialogUI);

namespace {

constexpr float BLOCKED_TOAST_SECONDS = 2.5f;

/// False, with the reason logged, when this is no moment for a boost of that class.
bool AcceptsPress(BoostType boost) {
    const bool playing = BoostDialogUI::IsGameActive();
    if (playing && Extensions::IsPreLevelBoost(boost) && !Extensions::IsNeverlandBoost(boost)) {
        QelLog::Error("Game is active and buying pre level boost");
        return false;
    }
    // This comes before the next check because `IsGameActive` is also false while the cannon is
    // empty. In the other order, an in-level boost pressed during loading would be logged as
    // pressed outside a game.
    if (const auto level = BoostDialogUI::controller(); level && !level->HasLoadedBubble()) {
        QelLog::Warn("Wait for loading bubble");
        return false;
    }
    if (!playing && Extensions::IsGameplayBoost(boost) && !LevelSelectController::UsingLevelUp) {
        QelLog::Error("Game is not active and buying game level boost");
        return false;
    }
    return true;
}

} // namespace

void BoostDialogUI::Init() {
    // The packs are collected once, here; `Show` fills in this same list for whichever boost is
    // pressed.
    buyBoostItems = content->GetComponentsInChildren<BuyBoostItemUI>(Search::All);
    content->Owner().SetActive(false);
    coins->Owner().SetActive(false);
    configAdjustFactor = AppConfig::ConfigAdjustFactor();
}

void BoostDialogUI::BoostButtonPressed(BoostType boost, Ref<SceneObject> pressedAt) {
    // These are set before the press is accepted, so even a refused press replaces them. A call
    // without `pressedAt` clears `spawnPos`.
    myBoost = boost;
    rewardedAdBoost->SetBoostType(boost);
    spawnPos = pressedAt;
    if (!AcceptsPress(boost))
        return;
    if (Extensions::IsPreLevelBoost(boost) && UsePreLevelBoost(boost))
        return;
    if (Extensions::IsGameplayBoost(boost) && UseInLevelBoost(boost))
        return;
    Show(Extensions::IsUnlocked(boost, /*unlockOneTimeOnly=*/true));
}

bool BoostDialogUI::UsePreLevelBoost(BoostType boost) {
    const bool endless = Extensions::IsNeverlandBoost(boost);
    // On the map an endless-mode boost is toggled from the stock like a pre-level one. In a game
    // it is awarded without touching the stock, and anywhere else the result is false, which leads
    // to the buy panel.
    if (endless && !Constants::Levels::IsMap()) {
        if (!Constants::Levels::IsGame())
            return false;
        // It was paid for when the run started.
        AwardBoost(boost);
        return true;
    }
    const auto boosts = BoostManager::Instance();
    if (boosts->GetBoostCount(boost) < 1)
        return false;
    QelLog::Info("Toggle {} level boost :{}", endless ? "neverland" : "pre", EnumName(boost));
    boosts->TogglePreLevelBoost(boost);
    return true;
}

bool BoostDialogUI::UseInLevelBoost(BoostType boost) {
    // A blocked boost counts as handled: the player reads the reason, nothing is spent and the buy
    // panel stays shut.
    if (!CanAwardBoost(boost)) {
        QelToast::Instance()->Show(GetBlockingReason(boost), BLOCKED_TOAST_SECONDS);
        return true;
    }
    // A failed spend returns false, so the caller goes on to offer the boost for sale.
    if (!BoostManager::Instance()->SpendBoost(boost))
        return false;
    SpawingBubble(boost);
    return true;
}

void BoostDialogUI::Show(bool showTutorialOverlay) {
    if (!Extensions::IsSpecific(myBoost)) {
        ClosePressed();
        return;
    }
    titleText->Set(Extensions::GetName(myBoost));
    descriptionText->Set(Extensions::GetDescription(myBoost));
    qelEscapeButton->SetEnabled(!showTutorialOverlay);
    icon->sprite = SpriteLoader::Instance()->GetBoostIconSprite(myBoost);

    Ref<BuyBoostItemUI> tutorialPack;
    for (const auto& pack : buyBoostItems) {
        pack->Set(icon->sprite, GetCost(myBoost), myBoost);
        if (showTutorialOverlay && pack->count == BuyBoostItemUI::FreeCount(myBoost))
            tutorialPack = pack;
    }
    // One call to action: the free pack if there is one, else the pack on offer.
    const bool anyFree = std::ranges::any_of(buyBoostItems, [this](const auto& pack) { return pack->IsFree(myBoost); });
    for (const auto& pack : buyBoostItems)
        pack->PutForward(anyFree ? pack->IsFree(myBoost) : pack->isOffer);
    // The overlay is started from the callback, so the pack's position is read when that runs and
    // not while the panel is being filled in.
    content->Show([tutorialPack] {
        if (tutorialPack && TutorialOverlay::Instance)
            TutorialOverlay::Instance->Show(tutorialPack->Owner().Position(), tutorialPack, /*large=*/true,
                                            /*fullScreenButton=*/true, /*autoFire=*/true, /*handUp=*/true);
    });
    coins->Show();
}

void BoostDialogUI::ClosePressed() {
    coins->CloseDisable();
    if (TutorialOverlay::Instance)
        TutorialOverlay::Instance->Hide();
    content->CloseDisable();
}

void BoostDialogUI::BuyBoostPressed(int count, int price) {
    const auto boosts = BoostManager::Instance();
    // When the purchase fails, the diamond shop opens and this method leaves the buy panel and
    // `myBoost` alone, so the player can try again.
    if (!boosts->BuyBoost(myBoost, count, price)) {
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, fmt::format("Boost.{}", EnumName(myBoost)),
                                      QelPivot::None, /*openNewShop=*/false);
        return;
    }
    // Pressing again selects a newly bought pre-level boost. An in-level boost goes straight to
    // the cannon, or stays in stock if it can't be used now.
    if (!Extensions::IsGameplayBoost(myBoost))
        BoostButtonPressed(myBoost);
    else if (CanAwardBoost(myBoost) && boosts->SpendBoost(myBoost))
        SpawingBubble(myBoost);
    ClosePressed();
}

int BoostDialogUI::GetCost(BoostType boost) const {
    // The cast drops the fraction: a factor of 1.5 on a cost of 25 gives 37.5, so the price is 37.
    return static_cast<int>(configAdjustFactor * static_cast<float>(BoostManager::Instance()->GetOrigCost(boost)));
}

void BoostDialogUI::AwardFreeBoost(BoostType boostType, int count, ReasonLabel reasonLabel, bool saveBoost) {
    const auto boosts = BoostManager::Instance();
    // Here `count` and `reasonLabel` are ignored.
    if (!saveBoost) {
        boosts->AddFreeAwardedBoost(boostType);
        return;
    }
    boosts->AddBoost(boostType, count, /*showToast=*/true, reasonLabel);
    // A press toggles a pre-level boost, so one that is already selected must not be pressed
    // again, or the award would deselect it.
    if (!Extensions::IsPreLevelBoost(boostType) || !boosts->IsPreLevelBoostActivated(boostType))
        BoostButtonPressed(boostType);
}

} // namespace zorbel
