#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/GiftReward.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "rewards/social/SocialReward.h"

#include <optional>

namespace zorbel {

class Image;
class QelText;

/// The social pop-up's collect button, on which an earned reward waits to be taken. A reward is never lost: one that
/// another of its kind would replace, or that waits when the pop-up closes, is paid there and then, and while it waits
/// it is stored with the pending gifts, so that a game closed before the collect pays it at the next visit.
class CollectReward : public QelButtonInteractable {
public:
    Ref<Image> icon;
    Ref<QelText> quantity;
    FIELDS(icon, quantity)

    RewardType showForType = RewardType::GOLD;

    void Show(SocialReward reward, ReasonLabel why);
    /// Shows again a reward of the type shown that still waits.
    void Show();
    void OnClick() override;
    bool IsRewardPending() const { return IsRewardPening(showForType); }
    bool IsRewardPening(RewardType type) const;
    void SetRewardType(RewardType type) { showForType = type; }
    /// Pays whatever waits, of both types.
    void PayWaiting();

    static void Grant(SocialReward reward, ReasonLabel why);

private:
    /// One reward on the button, and its record in the pending gifts when the scene keeps that list.
    struct Waiting {
        SocialReward reward;
        std::optional<GiftReward> stored;
    };

    void OnDestroy() override;
    void Display(const SocialReward& reward);
    /// Pays what waits of that type, unless the pending list has paid it already.
    void Pay(RewardType type);
    std::optional<Waiting>& Slot(RewardType type) { return type == RewardType::GOLD ? coinReward : lifeReward; }

    std::optional<Waiting> coinReward, lifeReward;
    ReasonLabel reason = ReasonLabel::SocialRewardDefault;
};

} // namespace zorbel
