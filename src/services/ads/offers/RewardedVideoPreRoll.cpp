/*
 * Explains a video offer before the video plays, with content chosen by the kind of gift. Make
 * creates it hidden, Show fills and opens it, and then the watch button runs the stored action or
 * Close drops it. Each tap on watch also saves whether this kind is to be explained next time.
 */
#include "services/ads/offers/RewardedVideoPreRoll.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"

namespace zorbel {

COMPONENT(RewardedVideoPreRoll);

namespace {

/// The setting that says whether offers of the kind are explained first.
bool& PreRollSetting(RewardedVideoGiftType type) {
    auto& setting = QelSetting::Instance()->userSetting;
    switch (type) {
    case RewardedVideoGiftType::PreLevel_Boost: return setting.rewardedPreRoll_preLevelBoost;
    case RewardedVideoGiftType::Neverland_Boost: return setting.rewardedPreRoll_neverlandBoost;
    case RewardedVideoGiftType::Ingame_Boost: return setting.rewardedPreRoll_ingameBooost;
    // Coin and Life share the general setting, so turning the explanation off for one turns it off
    // for the other.
    case RewardedVideoGiftType::Coin:
    case RewardedVideoGiftType::Life: break;
    }
    return setting.rewardedPreRoll;
}

} // namespace

// Returns an empty reference if the template can't be loaded, so callers must be ready to go on
// without a pre-roll.
MaybeRef<RewardedVideoPreRoll> RewardedVideoPreRoll::Make(Ref<SceneObject> parent) {
    const auto original = Resources::LoadTemplate<RewardedVideoPreRoll>(RESOURCE_NAME);
    if (!original)
        return {};
    const auto made = Instantiate(original, parent);
    made->Owner().name = RESOURCE_NAME;
    made->Owner().SetActive(false);
    return made;
}

bool RewardedVideoPreRoll::IsWanted(RewardedVideoGiftType type) {
    return PreRollSetting(type);
}

void RewardedVideoPreRoll::Show(const Action& watchVideo, RewardedVideoGiftType type) {
    // Stored first because ShowBoost reads it, and later the watch button, to find the right
    // setting.
    giftType = type;
    coinContent->SetActive(type == RewardedVideoGiftType::Coin);
    LifeContent->SetActive(type == RewardedVideoGiftType::Life);
    boostContent->SetActive(type != RewardedVideoGiftType::Coin && type != RewardedVideoGiftType::Life);
    if (type == RewardedVideoGiftType::Life)
        headerTxt->Set(TextStrings::Get(TextId::ID_REWARD_VIDEO_FREE_LIFE));
    else if (type == RewardedVideoGiftType::Coin)
        headerTxt->Set(TextStrings::Get(TextId::ID_REWARD_VIDEO));
    else
        ShowBoost();
    Owner().SetActive(true);
    onWatchVideo = watchVideo;
    content->Show();
}

void RewardedVideoPreRoll::ShowBoost() {
    // Index into `giftBoxes`, whose order must match: 0 for PreLevel_Boost, 1 for Neverland_Boost,
    // 2 for Ingame_Boost. The loop below switches the other boxes off, as the pop-up may have
    // shown another kind before.
    const std::size_t box = giftType == RewardedVideoGiftType::PreLevel_Boost    ? 0
                            : giftType == RewardedVideoGiftType::Neverland_Boost ? 1
                                                                                 : 2;
    headerTxt->Set(TextStrings::Get(TextId::ID_SURPRISE_BOOST));
    for (std::size_t index = 0; index < giftBoxes.size(); ++index)
        giftBoxes[index]->SetActive(index == box);
    const TextId description = giftType == RewardedVideoGiftType::PreLevel_Boost ? TextId::ID_SURPRISE_BOOST_DESCRIPTION
                               : giftType == RewardedVideoGiftType::Neverland_Boost
                                   ? TextId::ID_SURPRISE_BOOST_DESCRIPTION_NEVERLAND
                                   : TextId::ID_VIDEOBOOST_DESCRIPTION_INGAME;
    boostDescriptionText->Set(TextStrings::Get(description));
}

void RewardedVideoPreRoll::VideoAdButtonClick() {
    if (!onWatchVideo)
        return;
    // Moved out before the call, so a second tap while the pop-up closes finds nothing to run.
    const Action watch = std::exchange(onWatchVideo, {});
    watch();
    // With `tick` false after a Coin offer, `rewardedPreRoll` becomes false and the next tap on a
    // map gift goes straight to the video.
    PreRollSetting(giftType) = tick;
    content->CloseDisable();
}

void RewardedVideoPreRoll::Close() {
    // Dropping the action means no video starts, and the setting stays as it was, whatever `tick`
    // says.
    onWatchVideo = {};
    content->CloseDisable();
}

} // namespace zorbel
