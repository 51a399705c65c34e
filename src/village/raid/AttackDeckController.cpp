/*
 * Runs the attacker cards of a raid, with SelectIndex naming the card in play, or -1 for none.
 * SetUpDeck readies the cards, Show opens the deck and picks a card, and OnSelectCard raises it
 * and moves the raid on to choosing a landmark. When the raid waits for the result the card is
 * lowered, but SelectIndex stays, so that SetAttackResult can still mark it.
 */
#include "village/raid/AttackDeckController.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "shell/dialogs/QelDialog.h"
#include "village/raid/RaidController.h"

namespace zorbel {

COMPONENT(RaidCard);
COMPONENT(AttackDeckController);

namespace {

constexpr float SELECTED_SCALE = 1.1f, SELECTED_RISE = 30;

} // namespace

// A card

void RaidCard::SetActive(bool active) {
    // Changes only whether the card takes taps, not whether it is visible. Deactivating it leaves
    // its result mark in view.
    cg->interactable = active;
    if (active)
        for (const auto& mark : resultObj)
            mark->SetActive(false);
}

void RaidCard::BindOnClick(std::function<void()> action) {
    button->onClick.Add(this, std::move(action));
}

void RaidCard::SetSelected(bool selected) {
    const auto body = rectTransform->Rect();
    // Position and scale are set outright, not added, so repeated calls do not pile up. The x is
    // kept so that the card stays in its column.
    body->SetAnchoredPosition({body->AnchoredPosition().x, selected ? SELECTED_RISE : 0.f});
    rectTransform->SetLocalScale(selected ? SELECTED_SCALE : 1.f);
    outlineObj->SetActive(selected);
}

void RaidCard::SetResult(int result) {
    // Results -1, 0 and 1 pick marks 0, 1 and 2; any other result shows none. Earlier marks stay
    // until SetActive(true) clears them.
    const int mark = result + 1;
    if (mark >= 0 && mark < static_cast<int>(resultObj.size()))
        resultObj[static_cast<std::size_t>(mark)]->SetActive(true);
}

// The deck

void AttackDeckController::OnStart() {
    if (!isInitialize)
        Initialize();
}

void AttackDeckController::Initialize() {
    guardCardMap = {
        {LandmarkGuard::Bomb, 0}, {LandmarkGuard::Magic, 1}, {LandmarkGuard::Fireball, 2}, {LandmarkGuard::Snake, 3}};
    RaidManager::OnAttackStateChange.AddOnce(this, &AttackDeckController::OnAttackStageChange);
    isInitialize = true;
}

void AttackDeckController::OnDestroy() {
    // The event belongs to RaidManager and not to this deck, so a handler left on it would be
    // called on a destroyed object.
    RaidManager::OnAttackStateChange.Remove(this, &AttackDeckController::OnAttackStageChange);
}

void AttackDeckController::SetUpDeck() {
    // The deck may be set up before OnStart has run; the flag keeps the setup to one run whichever
    // comes first.
    if (!isInitialize)
        Initialize();
    for (const auto& card : cards) {
        card->SetActive(true);
        card->SetSelected(false);
    }
    SelectIndex = -1;
}

void AttackDeckController::Show(int autoPick) {
    // An autoPick of 0 reads 1/3 and 2 reads 3/3; the default of -1, no pick, reads 0/3.
    attackCounterText->Set(fmt::format("{}/3", autoPick + 1));
    // A deck already open has no opening tween to wait for, so the pick goes through a delay of
    // zero instead.
    if (Owner().IsActiveSelf()) {
        if (autoPick != -1)
            Tween::Delay(Owner(), 0, [this, autoPick] { OnSelectCard(autoPick); });
        return;
    }
    Owner().SetActive(true);
    close->SetActive(true);
    tweenMe->Show([this, autoPick] {
        if (autoPick == -1) {
            if (RaidTutorial::HasInstance())
                RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::Bottom, RaidTutorial::Stage::AttackerSelect);
        } else {
            OnSelectCard(autoPick);
        }
    });
}

void AttackDeckController::Hide() {
    if (!Owner().IsActiveSelf())
        return;
    close->SetActive(false);
    // The deck is switched off only when the closing tween reports back, since the tween plays on
    // it.
    tweenMe->Close([owner = Ref<SceneObject>(Owner())] { owner->SetActive(false); });
}

// Takes an index from 0 to 3. Picking the raised card again lowers it and returns the raid to
// picking an attacker, so a repeated call with the same index undoes the first.
void AttackDeckController::OnSelectCard(int index) {
    if (SelectIndex >= 0)
        cards[static_cast<std::size_t>(SelectIndex)]->SetSelected(false);
    const auto raid = RaidController::Instance();
    if (index == SelectIndex) {
        SelectIndex = -1;
        raid->ChangeRaidAttackStage(AttackState::PickAttacker);
        return;
    }
    if (RaidTutorial::HasInstance())
        RaidTutorial::Instance()->Show(RaidTutorial::TextPosition::BottomRight,
                                       RaidTutorial::Stage::AttackLandmarkSelect);
    // SelectIndex still names the previous card, or -1, while this call runs.
    raid->ChangeRaidAttackStage(AttackState::ChoseLandmark);
    SelectIndex = index;
    cards[static_cast<std::size_t>(index)]->SetSelected(true);
}

void AttackDeckController::SetRaidVillageGem(int maxGem, int currentGem) {
    lootAmtTxt->Set(std::to_string(currentGem));
    lootAvailableTxt->Set(std::to_string(maxGem));
}

void AttackDeckController::SetAttackResult(int result) {
    // Marks the card picked last, so the result must be set before the next pick moves
    // SelectIndex.
    if (SelectIndex >= 0)
        cards[static_cast<std::size_t>(SelectIndex)]->SetResult(result);
}

void AttackDeckController::EnableDeckRaycast(bool enable) {
    cg->interactable = enable;
}

void AttackDeckController::OnAttackStageChange(AttackState state) {
    if (!RaidController::HasInstance() || !RaidController::Instance()->IsRaidMode())
        return;
    if (state == AttackState::WaitForResult && SelectIndex >= 0) {
        // The card that attacked takes no more taps until SetActive(true), which SetUpDeck calls
        // on each card.
        cards[static_cast<std::size_t>(SelectIndex)]->cg->interactable = false;
        cards[static_cast<std::size_t>(SelectIndex)]->SetSelected(false);
    }
    close->SetActive(false);
    // Every stage change in a raid locks the deck; EnableDeckRaycast(true) opens it again.
    cg->interactable = false;
}

void AttackDeckController::OnClickClose() {
    // The same text labels the button and is compared with the pressed one, so the check works in
    // any language. The callback keeps its own copy because it runs after this method has
    // returned.
    const std::string yes = TextStrings::Get(TextId::ID_YES);
    const auto raid = RaidController::Instance();
    const auto dialog = QelDialog::Instance()->ShowExitDialog({
        .text = TextStrings::Get(TextId::ID_RAID_QUIT_INFO),
        .title = TextStrings::Get(TextId::ID_RAID),
        .button1Text = yes,
        .button2Text = TextStrings::Get(TextId::ID_NO),
        .icon = Sprite::Find(raid->raidAttackIcon),
        .pressedButtonText = yes,
    });
    if (dialog)
        dialog->SubscribeClosed(this, [this, yes](const std::string& pressed) {
            if (pressed != yes)
                return;
            Hide();
            RaidController::Instance()->ChangeRaidAttackStage(AttackState::End);
        });
}

} // namespace zorbel
