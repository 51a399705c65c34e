#pragma once

#include "platform/scene/Component.h"
#include "village/raid/RaidManager.h"

#include <array>
#include <functional>
#include <map>

namespace zorbel {

class Button;
class CanvasGroup;
class QelText;
class Skeleton;
class TweenMe;

/// One attacker of a raid: a guard on a card, raised while it is the one to attack, and marked with its result.
class RaidCard : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<SceneObject> rectTransform, outlineObj;
    MaybeRef<Skeleton> hedgehogGraphics;
    /// Won, draw, blocked.
    std::array<Ref<SceneObject>, 3> resultObj;
    Ref<Button> button;
    FIELDS(cg, rectTransform, outlineObj, hedgehogGraphics, resultObj, button)

    /// An active card takes taps; activating it hides its result.
    void SetActive(bool active);
    void SetSelected(bool selected);
    void SetResult(int result);
    /// Adds an action to the card's tap; the deck itself picks its cards, so nothing asks for one today.
    void BindOnClick(std::function<void()> action);
};

/// The deck of a raid: the attackers as cards, the attack counter and the loot. It picks the card of each attack by
/// itself, so that the player's only choice is the landmark to attack.
class AttackDeckController : public Component {
public:
    Ref<TweenMe> tweenMe;
    Ref<SceneObject> close;
    Ref<CanvasGroup> cg;
    std::array<Ref<RaidCard>, 4> cards;
    Ref<QelText> attackCounterText, lootAmtTxt, lootAvailableTxt;
    FIELDS(tweenMe, close, cg, cards, attackCounterText, lootAmtTxt, lootAvailableTxt)

    int SelectIndex = -1;

    void SetUpDeck();
    void Show(int autoPick = -1);
    void Hide();
    void OnSelectCard(int index);
    void SetRaidVillageGem(int maxGem, int currentGem);
    void SetAttackResult(int result);
    void EnableDeckRaycast(bool enable);
    void OnClickClose();
    ACTIONS(OnClickClose)

private:
    void OnStart() override;
    void OnDestroy() override;
    void Initialize();
    void OnAttackStageChange(AttackState state);

    bool isInitialize = false;
    std::map<LandmarkGuard, int> guardCardMap;
};

} // namespace zorbel
