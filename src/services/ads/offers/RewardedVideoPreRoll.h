#pragma once

#include "platform/scene/Component.h"
#include "services/ads/offers/RewardedVideoGiftType.h"

#include <vector>

namespace zorbel {

class PlaneTweener;
class QelText;

/// The pop-up that explains a rewarded video before it plays: what it brings, a button to watch, and a box for not
/// being asked again for that kind of offer. Each offer makes its own once, with `Make`, and reuses it.
class RewardedVideoPreRoll : public Component {
public:
    static constexpr const char* RESOURCE_NAME = "RewardedVideoPreRoll";

    Ref<PlaneTweener> content;
    Ref<QelText> headerTxt;
    Ref<QelText> boostDescriptionText;
    Ref<SceneObject> coinContent;
    Ref<SceneObject> LifeContent;
    Ref<SceneObject> boostContent;
    /// Pre-level, endless mode, in-level.
    std::vector<Ref<SceneObject>> giftBoxes;
    /// Whether this kind of offer keeps being explained; written to the settings when the player accepts.
    bool tick = true;
    FIELDS(content, headerTxt, boostDescriptionText, coinContent, LifeContent, boostContent, giftBoxes, tick)

    /// A new one under the parent, left inactive; none when the template is missing.
    static MaybeRef<RewardedVideoPreRoll> Make(Ref<SceneObject> parent);
    /// Whether the player still wants offers of this kind explained.
    static bool IsWanted(RewardedVideoGiftType giftType);

    void Show(const Action& watchVideo, RewardedVideoGiftType type);
    void DontShowPreRoll(bool dontShow) { tick = !dontShow; }
    void VideoAdButtonClick();
    void Close();
    ACTIONS(DontShowPreRoll, VideoAdButtonClick, Close)

    RewardedVideoGiftType giftType = RewardedVideoGiftType::Coin;

private:
    void ShowBoost();

    Action onWatchVideo;
};

} // namespace zorbel
