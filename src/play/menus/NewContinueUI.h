#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Image;
class ProgressBar_Controller;
class QelText;

/// The two faces of the continue pop-up: the offer, and what the player loses by giving up.
class NewContinueUI : public Component {
public:
    Ref<QelText> costTxt, titleTxt, descriptionTxt, infoTxt;
    Ref<SceneObject> bubbleInfoObj, perksWarningObj, perksRow2, commonGroup, wagerGroup, lovetaleGroup;
    Ref<SceneObject> warningBubbleChest, warningGoldPin, warningHeart, warningStar, warningPiggy, warningRaidGem,
        warningKeyRush;
    Ref<ProgressBar_Controller> keyRushProgress;
    Ref<QelText> keysCount;
    Ref<Image> liveEventIcon;
    /// The sentence about a tapped icon.
    Ref<SceneObject> warningObj;
    Ref<QelText> warningTxt;
    /// The price beside the offer's caption, with its coin: a label of its own, so that a long caption shrinks on its
    /// line rather than pushing the price under it. The endless mode's button shows its price in `costTxt` alone.
    MaybeRef<QelText> priceTxt;
    FIELDS(costTxt, titleTxt, descriptionTxt, infoTxt, bubbleInfoObj, perksWarningObj, perksRow2, commonGroup,
           wagerGroup, lovetaleGroup, warningBubbleChest, warningGoldPin, warningHeart, warningStar, warningPiggy,
           warningRaidGem, warningKeyRush, keyRushProgress, keysCount, liveEventIcon, warningObj, warningTxt, priceTxt)

    void SetTitle(const std::string& title);
    void ShowBubbleInfo(int continuePrice);
    void SetUIForNeverland(const std::string& title, const std::string& desc, int price);
    void ShowPerksWarning();
    /// 0 is the crown, 1 the golden pin, 2 the life and 3 the stars.
    void ShowWarningMsg(int warningIndex);

private:
    void Reset();
    void ShowEventWarning(const std::string& text, bool isLoveTale);
    void ShowLevelPerks();
    static bool IsRaidGemsValid();
    void UpdateKeyProgress();
};

} // namespace zorbel
