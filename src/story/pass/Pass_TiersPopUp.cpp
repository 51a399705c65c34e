/*
 * Draws the tiers screen from the state held by ZidivuvIrirManager and stores no progress itself.
 * Show prepares the rows, texts, marker and scroll; afterwards the manager's events and QelUpdate
 * drive the refreshes. An index in _tierRows is a tier number. That list stays empty until
 * RefreshUIOnPassPurchase has run, so the methods that index it check its size first.
 */
#include "story/pass/Pass_TiersPopUp.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScrollView.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/pass/Pass_InfoPopUp.h"
#include "story/pass/Pass_TierRow.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(Pass_TiersPopUp);

namespace {

constexpr float SCROLL_DELAY = 0.1f;
constexpr float SCROLL_STEP = 0.027f;
constexpr int LAST_SCROLLED_TIER = 37;
constexpr float MARKER_SECONDS = 1.5f;
constexpr float MARKER_SLIDE = 80;
constexpr float MARKER_GROWTH = 0.1f;

Ref<ZidivuvIrirManager> Pass() {
    return ZidivuvIrirManager::Instance();
}

} // namespace

// Tier 0 gives 1, tier 10 gives 1 - 0.27 = 0.73 and tier 36 gives 0.028. From tier 37 on the
// result is held at 0, since the formula would turn negative at tier 38.
float Pass_TiersPopUp::ScrollPosition(int tier) {
    return tier < LAST_SCROLLED_TIER ? 1 - SCROLL_STEP * static_cast<float>(tier) : 0;
}

void Pass_TiersPopUp::OnEnable() {
    QelUpdater::OnEnable();
    // Subscribes at the first enabling and stays subscribed until OnDestroy, so a closed pop-up
    // still hears tier changes and purchases.
    if (std::exchange(subscribed, true))
        return;
    ZidivuvIrirManager::OnTierChange.Remove(this, &Pass_TiersPopUp::RefreshUIOnTierChange);
    ZidivuvIrirManager::OnTierChange.Add(this, &Pass_TiersPopUp::RefreshUIOnTierChange);
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &Pass_TiersPopUp::RefreshUIOnPassPurchase);
    ZidivuvIrirManager::OnPassPurchased.Add(this, &Pass_TiersPopUp::RefreshUIOnPassPurchase);
}

void Pass_TiersPopUp::OnDestroy() {
    ZidivuvIrirManager::OnTierChange.Remove(this, &Pass_TiersPopUp::RefreshUIOnTierChange);
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &Pass_TiersPopUp::RefreshUIOnPassPurchase);
}

void Pass_TiersPopUp::Show() {
    Owner().SetActive(true);
    tweener->Show([this] { SetScrollPosition(); });
    CallAfter(SCROLL_DELAY, [this] { SetScrollPosition(); });
    const auto pass = Pass();
    headerTxt->Set(pass->GetEventName());
    SetStarsAndProgressBar();
    // Has to come before UpdateTime and SetCurrentActiveTier: on the first opening it fills
    // _tierRows, and with an empty list the countdown would be skipped and the marker hidden.
    RefreshUIOnPassPurchase();
    UpdateTime();
    SetCurrentActiveTier(false);
    if (animatedAvtaarGraphic && SkeletonDataLoader::HasInstance())
        SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(pass->GetAnimatedCharacter(),
                                                                         animatedAvtaarGraphic);
}

void Pass_TiersPopUp::OnCloseBtnClick() {
    tweener->CloseDisable();
}

void Pass_TiersPopUp::ShowZidivuvIrirInfoPopUp() {
    if (!ShowAdPopup::HasInstance())
        return;
    const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetZidivuvIrirInfoPopup(),
                                                ShowAdPopup::Instance()->CatchTheThiefPopUpParent);
    if (const auto view = popup ? popup->GetComponent<Pass_InfoPopUp>() : nullptr)
        view->Show();
}

void Pass_TiersPopUp::ShowZidivuvIrirPurchasePopUp() {
    Pass()->ShowZidivuvIrirPurchasePopUp();
}

void Pass_TiersPopUp::RefreshUIOnPassPurchase() {
    for (const auto& row : tierRows)
        row->Owner().SetActive(false);
    // Built once: rows 0 to 38 in order, then the last row as tier 39. With 45 rows, index 39 is
    // tierRows[44], and tierRows[39] to tierRows[43] stay hidden. With fewer than 40, no row is
    // shown.
    if (_tierRows.empty() && tierRows.size() >= PassRules::TOTAL_TIERS) {
        _tierRows.assign(tierRows.begin(), tierRows.begin() + PassRules::TOTAL_TIERS - 1);
        _tierRows.push_back(tierRows.back());
    }
    for (int tier = 0; tier < static_cast<int>(_tierRows.size()); ++tier) {
        _tierRows[tier]->Owner().SetActive(true);
        _tierRows[tier]->SetData(tier);
    }
    const bool bought = Pass()->IsPassPurchased();
    activateObj->SetActive(!bought);
    activatedObj->SetActive(bought);
}

void Pass_TiersPopUp::RefreshUIOnTierChange(int tier) {
    // A change to tier 5 rebinds rows 4 and 5, the finished one and the new one. The bounds test
    // drops row -1 at tier 0.
    for (const int row : {tier - 1, tier})
        if (row >= 0 && row < static_cast<int>(_tierRows.size()))
            _tierRows[row]->SetData(row);
    SetCurrentActiveTier(true);
    SetStarsAndProgressBar();
}

void Pass_TiersPopUp::SetStarsAndProgressBar() {
    const auto pass = Pass();
    const int target = pass->GetStarsTargetForCurrentTier();
    // Surplus stars are cut to the target, so 25 of 20 reads 20/20 with a full bar. A zero target
    // empties the bar instead of dividing by zero.
    const int stars = std::min(pass->GetStarsCollectedForCurrentTier(), target);
    starsCount->Set(std::to_string(stars) + "/" + std::to_string(target));
    progressBar->SetCurValue(target > 0 ? std::max(static_cast<float>(stars) / static_cast<float>(target), 0.0f) : 0);
    const int tier = pass->CurrentTier();
    currentTierTxt->Set(std::to_string(tier));
    startObj->SetActive(tier == 0);
    currentTierTxt->Owner().SetActive(tier > 0);
}

void Pass_TiersPopUp::SetCurrentActiveTier(bool moving) {
    const int tier = std::clamp(Pass()->CurrentTier(), 0, PassRules::TOTAL_TIERS);
    // A finished pass is at tier 40, which has no row to carry the marker.
    if (tier >= static_cast<int>(_tierRows.size())) {
        currentActiveTierIndicator->SetActive(false);
        return;
    }
    currentActiveTierIndicator->SetActive(true);
    currentActiveTierIndicator->SetParent(_tierRows[tier]->Owner());
    auto& rect = currentActiveTierIndicator->EnsureRect();
    if (!moving) {
        currentActiveTierIndicator->SetLocalScale(Vec3(1));
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
        return;
    }
    // Read after the reparenting, so the slide starts from the marker's place in the new row. From
    // (0, -100) it is at (40, -50) with scale 1.05 halfway, and ends at (80, 0).
    const Vec2 start = rect.AnchoredPosition();
    const Ref<SceneObject> marker = currentActiveTierIndicator;
    Tween::Value(marker, 0.0f, 1.0f, MARKER_SECONDS, [marker, start](float value) {
        if (!marker)
            return;
        const float v = std::clamp(value, 0.0f, 1.0f);
        marker->EnsureRect().SetAnchoredPosition(start + (Vec2(MARKER_SLIDE, 0) - start) * v);
        marker->SetLocalScale(Vec3(1 + MARKER_GROWTH * v));
    }).OnComplete(marker, [marker] {
        if (marker)
            marker->SetLocalScale(Vec3(1));
    });
}

void Pass_TiersPopUp::SetScrollPosition() {
    scrollRect->SetVerticalNormalizedPosition(ScrollPosition(Pass()->CurrentTier()));
}

void Pass_TiersPopUp::UpdateTime() {
    const auto pass = Pass();
    eventTimer->Set(QelExtensions::ToQelString(pass->GetTimeRemaining()));
    const int tier = pass->CurrentTier();
    // Tiers 0 and 1 need no countdown: GetDayFromTier puts them on days 1 and 2, and the season
    // begins on day 2.
    if (tier >= 2 && tier < PassRules::TOTAL_TIERS && tier < static_cast<int>(_tierRows.size()))
        _tierRows[tier]->ShowCountdown(!pass->IsCurrentTierReady());
}

void Pass_TiersPopUp::QelUpdate() {
    const auto pass = Pass();
    // Tested first because IsEventEnded also requires a live season, so the other branch would
    // take an ended pass.
    if (pass->IsEventEnded())
        tweener->CloseDisable();
    else if (pass->IsEventLive())
        UpdateTime();
}

} // namespace zorbel
