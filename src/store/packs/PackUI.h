#pragma once

#include "foundation/ui/dialogs/IQelDialog.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Image;
class PlaneTweener;
class QelDialogButton;
class QelText;

/// The themed welcome pack of a run: its boosts, lives and daily coins, and its price. It reports the pressed button's
/// text, the empty text for closing, once.
class PackUI : public Component, public IQelDialog {
public:
    MaybeRef<Image> bomb, colorful, fireball, freeze;
    Ref<QelText> bombCountTxt, magicCountTxt, fireballCountTxt, freezeCountTxt, mylivesCountTxt, rewardLivesCountTxt;
    MaybeRef<QelText> coinsTxt, coinsInfoTxt;
    Ref<QelDialogButton> buyButton;
    FIELDS(bomb, colorful, fireball, freeze, bombCountTxt, magicCountTxt, fireballCountTxt, freezeCountTxt,
           mylivesCountTxt, rewardLivesCountTxt, coinsTxt, coinsInfoTxt, buyButton)

    Event<const std::string&> Closed;

    void Show(const std::string& productId, Subscriber subscriber);
    void SubscribeClosed(const Object* owner, Subscriber subscriber) override;
    void PurchasePack(const std::string& text);
    /// Reports the empty text, so that whoever waits on the pack, such as a purchase that stopped time, goes on.
    void ClosePressed();
    void DestroyPopUp();
    ACTIONS(PurchasePack, ClosePressed)

private:
    void OnCreate() override;
    void Report(const std::string& text);

    Ref<PlaneTweener> tweener;
    bool reported = false;
};

} // namespace zorbel
