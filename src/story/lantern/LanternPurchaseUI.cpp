/*
 * Runs the lantern pet's purchase pop-up, its pet chooser and the button that shows the saved pet.
 * Both ways of paying, coins and video, end in Deliver, which has LanternHandler fill the bar and
 * then closes the pop-up. The chooser walks a fixed table of boosts by index, while LanternHandler
 * stores the boost value itself, so Show and Select convert between the two. The button reads that
 * saved value back and subscribes to pet changes while it is enabled.
 */
#include "story/lantern/LanternPurchaseUI.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/Extensions.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/BoneFollower.h"
#include "platform/animation/Skeleton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "shell/PopupCanvas.h"
#include "story/lantern/LanternHandler.h"
#include "story/lantern/LanternRules.h"

#include <array>

namespace zorbel {

COMPONENT(LanternPurchaseUI);
COMPONENT(LanternPetSelectUI);
COMPONENT(LanterPetButton);

namespace {

constexpr float HALF_BAR = 0.5f;
constexpr float COIN_HIDE_DELAY = 1;
constexpr float PET_SCALE = 2.2f;
constexpr float DRAW_DELAY = 0.05f;
constexpr float POP_SECONDS = 0.3f;
constexpr float RANDOM_STEP = 1.5f;
// The chooser's indices count positions in this table, not enum values. Index 0 is None, which
// stands for the random choice.
constexpr std::array availableBoost{BoostType::None, BoostType::Bomb, BoostType::Magic, BoostType::Fireball,
                                    BoostType::Snake};

Ref<GameplayController> Level() {
    return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
}

// Either sign is enough: a bar flagged as earned counts as full even while its final value is
// below 1.
bool BarFull() {
    if (!LanternHandler::HasInstance())
        return false;
    const auto bar = LanternHandler::Instance()->powerUIUpdater;
    return bar->IsPowerUpEarned || bar->_finalValue >= 1;
}

} // namespace

// The fill pop-up

void LanternPurchaseUI::Show(int chargeCount, float fill, BoostType /*boostType*/, const SkeletonData& data,
                             Sprite booster) {
    // A second call while the pop-up is open must not reset `bought`, or the same showing could
    // sell twice.
    if (shown)
        return;
    shown = true;
    bought = false;
    Owner().SetActive(true);
    if (petGraphics)
        petGraphics->SetData(data);
    if (boneFollower)
        boneFollower->Follow();
    powerUpImg->sprite = booster;
    vidBtnText->Set(TextStrings::Get(TextId::ID_FREE));
    currentVal = fill;
    CheckVisibility();
    cost = LanternHandler::PetCost;
    coinBtnTxt->Set(std::to_string(cost));
    videoRequired = chargeCount;
    tweenMe->Show([] {
        if (const auto level = Level())
            level->EnableCoin();
    });
    // The video button depends on ads that load and close while the pop-up is open, so it is
    // judged again at both events. Close removes both subscriptions.
    AdController::OnRewardedVideoLoaded.AddOnce(this, &LanternPurchaseUI::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.AddOnce(this, &LanternPurchaseUI::CheckVisibility);
    forcedClose = false;
}

void LanternPurchaseUI::CheckVisibility() {
    // The comparison is strict: a fill of 0.5 hides the button, 0.6 shows it if a video is ready
    // and the setting allows it. `currentVal` is the fill passed to Show and does not follow the
    // bar afterwards.
    videoBtn->SetActive(currentVal > HALF_BAR && AdvManager::Instance()->HasRewardedVideo() &&
                        QelSetting::Instance()->userSetting.rewardedVideo);
}

void LanternPurchaseUI::Deliver() {
    // Lights still in flight when the pop-up opened may have filled the bar meanwhile: then nothing is sold.
    if (!BarFull() && LanternHandler::HasInstance())
        LanternHandler::Instance()->FillPower();
    Close();
}

void LanternPurchaseUI::BuyUsingCoin() {
    if (bought)
        return;
    // Checked before the gems are spent, so a bar that filled by itself closes the pop-up at no
    // cost.
    if (BarFull()) {
        Close();
        return;
    }
    // A failed payment leaves `bought` false and the pop-up open, so the player can try again
    // after visiting the shop.
    if (!ItemManager::Instance()->TrySpendGems(cost, ReasonLabel::LanternPurchase)) {
        if (PopupCanvas::HasInstance())
            PopupCanvas::Instance()->ShowPopup(PopupCanvas::PopupType::DIAMOND_SHOP, "Lantern", QelPivot::None, true);
        return;
    }
    bought = true;
    Deliver();
}

void LanternPurchaseUI::ButUsingVideo() {
    if (bought)
        return;
    if (BarFull()) {
        Close();
        return;
    }
    // The reward arrives later, when the pop-up may be gone or its bar already bought with coins.
    // That is why the callback tests the reference and `bought` again instead of relying on the
    // checks above.
    const Ref<LanternPurchaseUI> self = this;
    AdvManager::Instance()->ShowRewardedVideo("Lantern", [self] {
        if (!self || self->bought)
            return;
        self->bought = true;
        self->Deliver();
    });
}

void LanternPurchaseUI::Close() {
    // Several paths lead here, among them a purchase, the close action and the level's end. The
    // flag lets one showing unsubscribe and disable the coin display just once.
    if (!shown)
        return;
    shown = false;
    AdController::OnRewardedVideoLoaded.Remove(this, &LanternPurchaseUI::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &LanternPurchaseUI::CheckVisibility);
    if (const auto level = Level())
        level->DisableCoin(COIN_HIDE_DELAY);
    tweenMe->CloseDisable();
}

void LanternPurchaseUI::OnFixedStep() {
    const auto level = Level();
    // A level that ends under the open pop-up closes it. Close clears `shown`, so the following
    // steps do nothing until Show opens it again and resets `forcedClose`.
    if (!forcedClose && shown && level && level->gameEnded) {
        Close();
        forcedClose = true;
    }
}

// The chooser

BoostType LanternPetSelectUI::SelectedBoostType() const {
    return availableBoost[selectedPetIndex];
}

void LanternPetSelectUI::Show() {
    unlockedBoost = LanternHandler::GetUnlockedBoosts();
    const int saved = LanternHandler::SavedPetIndex();
    // Turns the saved boost value into a table position. A value that the table lacks falls back
    // to 0, the random choice.
    const auto found = std::ranges::find(availableBoost, static_cast<BoostType>(saved));
    currentSelectPetIndex = selectedPetIndex =
        found == availableBoost.end() ? 0 : static_cast<int>(found - availableBoost.begin());
    Owner().SetActive(true);
    CallAfter(DRAW_DELAY, [this] { SetPet(); });
    tweenMe->Show();
}

void LanternPetSelectUI::Next() {
    selectedPetIndex = (selectedPetIndex + 1) % static_cast<int>(availableBoost.size());
    SetPet();
}

void LanternPetSelectUI::Prev() {
    // Adding the size before taking one away keeps the left operand from going negative: from 0,
    // (0 + 5 - 1) % 5 gives 4, the last entry.
    selectedPetIndex =
        (selectedPetIndex + static_cast<int>(availableBoost.size()) - 1) % static_cast<int>(availableBoost.size());
    SetPet();
}

void LanternPetSelectUI::DrawPet(BoostType pet) {
    petGraphics->SetData(LanternHandler::GetPetSkeletonDataAsset(static_cast<int>(pet)));
    powerUpImg->sprite = LanternHandler::GetBoostBubbleSprite(static_cast<int>(pet));
    if (boneFollower)
        boneFollower->Follow();
}

void LanternPetSelectUI::SetPet() {
    const BoostType pet = SelectedBoostType();
    // A boost with no entry in the unlock map gets level 0 and so passes the level test below.
    const int unlock = pet == BoostType::None ? 0 : UnlockManager::boostUnlockMap.LevelOf(pet).value_or(0);
    const int highest = UnlockManager::MaxLevelUnlocked();
    // Must come before anything is drawn: a random show left running would replace the chosen pet
    // at its next step.
    randomShow.Stop();
    if (pet == BoostType::None) {
        randomShow = StartRoutine(_RandomPet());
    } else {
        // The random show pops its pets up from scale 0, so a fixed pet sets the full scale
        // itself.
        petGraphics->Owner().SetLocalScale(PET_SCALE);
        DrawPet(pet);
        unlockTxt->Set(Extensions::IsUnlockAndActive(pet) ? Extensions::GetPetName(pet)
                                                          : TextStrings::GetFmt(TextId::ID_UNLOCK_AT_NUMBER, unlock));
    }
    // Exactly one of the three buttons is active. With a highest level of 25, an unsaved pet that
    // unlocks at 30 gets the grey button and one that unlocks at 20 the select button; the saved
    // pet gets the third whatever its level.
    const bool saved = selectedPetIndex == currentSelectPetIndex;
    selectBtn->SetActive(highest >= unlock && !saved);
    graySelectBtn->SetActive(highest < unlock && !saved);
    selectedBtn->SetActive(saved);
}

Routine LanternPetSelectUI::_RandomPet() {
    unlockTxt->Set(TextStrings::Get(TextId::ID_RANDOM));
    // The routine walks its own copy, so a later Show that refills `unlockedBoost` cannot change
    // the list between two steps. An empty list ends it here, before the modulo below could divide
    // by zero.
    const auto pets = unlockedBoost;
    if (pets.empty())
        co_return;
    // Never ends by itself: SetPet and Close stop it through `randomShow`. Three pets are shown in
    // the order 0, 1, 2, 0, one every 1.5 seconds.
    for (std::size_t next = 0;; next = (next + 1) % pets.size()) {
        const Ref<SceneObject> graphic = petGraphics->Owner();
        Tween::Value(graphic, 0.0f, 1.0f, POP_SECONDS, [graphic](float t) {
            if (graphic)
                graphic->SetLocalScale(PET_SCALE * t);
        }).SetEase(Ease::OutBack);
        DrawPet(pets[next]);
        co_await Seconds(RANDOM_STEP);
    }
}

void LanternPetSelectUI::Select() {
    // Stores the boost value, not the table index; Show looks the index up again.
    LanternHandler::SetPet(static_cast<int>(SelectedBoostType()));
    currentSelectPetIndex = selectedPetIndex;
    // Redraws after both indices agree, which swaps the select button for the selected one.
    SetPet();
}

void LanternPetSelectUI::Close() {
    randomShow.Stop();
    // The object is destroyed once the closing animation is done, so the callback holds the object
    // itself and not this component.
    const Ref<SceneObject> self = Owner();
    tweenMe->Close([self] {
        if (self)
            Destroy(self);
    });
}

// The pet button

void LanterPetButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    Draw();
    LanternHandler::ONPetChange.AddOnce(this, &LanterPetButton::Draw);
    // The lock shows up to a highest level of 21 and disappears at 22.
    if (lockedBtn)
        lockedBtn->SetActive(UnlockManager::MaxLevelUnlocked() < LanternRules::LANTERN_LEVEL);
}

void LanterPetButton::OnDisable() {
    LanternHandler::ONPetChange.Remove(this, &LanterPetButton::Draw);
}

void LanterPetButton::Draw() {
    const int saved = LanternHandler::SavedPetIndex();
    petGraphic->SetData(LanternHandler::GetPetSkeletonDataAsset(saved));
    if (petName)
        petName->Set(Extensions::GetPetName(static_cast<BoostType>(saved)));
}

void LanterPetButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (PopupCanvas::HasInstance())
        PopupCanvas::Instance()->ShowPopup(PopupCanvas::PopupType::PET_SELECTION, "", QelPivot::None, true);
}

} // namespace zorbel
