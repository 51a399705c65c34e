#pragma once

#include "foundation/loop/QelUpdater.h"
#include "gamedata/inventory/GiftReward.h"

#include <array>
#include <optional>
#include <vector>

namespace zorbel {

class FreeGiftUI;
class IdleMotion;
class QelDialogUI;
class QelText;

/// The store page's panel of the gift that rewards playing time: a countdown, and once it has run out a ready gift
/// that opens three boxes to choose from. Locked below the level that the remote configuration names.
class LocalGiftUI : public QelUpdater {
public:
    Ref<QelText> timerText;
    MaybeRef<IdleMotion> anim;
    Ref<SceneObject> collectBtn, lockedUI;
    Ref<QelText> lockedUITxt;
    FIELDS(timerText, anim, collectBtn, lockedUI, lockedUITxt)

    void ButtonClicked();
    ACTIONS(ButtonClicked)

    void AwardGift(float time = 0.3f);
    std::vector<GiftReward> GetLocalGifts(int n = 3);
    GiftReward NewLocalGift();
    static int GetMyQuantity(GiftType kind);
    void GiveSelectedGift(const GiftReward& gift, std::optional<Vec3> initialPos = {}, Action onAwarded = {});
    void GiveGiftAfterAdWatch(const GiftReward& gift, std::optional<Vec3> initialPos = {}, Action onAwarded = {});
    void GiveSelectedGift(int selected, Vec3 position, Action onAwarded = {});
    void GiveRandomGift(std::optional<Vec3> initialPos = {});

    /// The free-gift dialog that the map holds.
    static Ref<FreeGiftUI> freeGiftUI();
    bool IsGiftReady() const { return isGiftReady; }
    bool IsLocked() const { return isLocked; }
    const std::vector<GiftReward>& Rewards() const { return rewards; }

private:
    void OnEnable() override;
    void QelUpdate() override;
    void ResetGift();
    void MarkGiftAsReady();
    static int UnlockLevel();

    bool isGiftReady = false;
    bool isLocked = false;
    Ref<QelDialogUI> qeldialogUI = nullptr;
    std::vector<GiftReward> rewards;
};

} // namespace zorbel
