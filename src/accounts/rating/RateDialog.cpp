#include "accounts/rating/RateDialog.h"

#include "accounts/rating/RateDialogUI.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/assets/Resources.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/services/RatingPrompt.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftManager.h"

#include <climits>

namespace zorbel {

COMPONENT(RateDialog);

bool RateDialog::ShouldPrompt() {
    return RatingPrompt::Get().ShouldPrompt();
}

bool RateDialog::RatedAnyVersion() {
    return RatingPrompt::Get().RatedAnyVersion();
}

void RateDialog::Prompt() {
    if (const auto host = Instance())
        host->Create("RateDialogUI/" + std::to_string(Random::Range(1, VARIANTS + 1)));
}

void RateDialog::PromptNewRateUI() {
    if (const auto host = Instance())
        host->Create("RateDialogUI/5");
}

void RateDialog::ShowNewRateDialog() {
    if (const auto host = Instance())
        host->Create("RateDialogUI/NewRateDialog");
}

bool RateDialog::HasNativePrompt() {
    return true;
}

void RateDialog::PromptNative() {
    RatingPrompt::Get().OpenInAppReview();
}

void RateDialog::Create(std::string_view path) {
    const auto original = Resources::LoadTemplate(path);
    if (!original)
        return;
    const auto made = Instantiate(original, Ref<SceneObject>(&Owner()));
    content = made->GetComponent<RateDialogUI>();
    // Switched off and on again, so that its set-up runs once, as a child of this host.
    made->SetActive(false);
    made->SetActive(true);
}

void RateDialog::GrantLater(int coins) {
    Prefs::SetInt(PP_PENDING_COINS, AddSaturated(PendingCoins(), coins));
    CallAfter(GRANT_DELAY, [this] { GrantPending(); }, "grant");
}

int RateDialog::PendingCoins() {
    return static_cast<int>(Prefs::GetLongWithin(PP_PENDING_COINS, 0, INT_MAX));
}

void RateDialog::GrantPending() {
    // The coins and the end of the promise are written in the same frame, and so reach the disk together.
    const int coins = PendingCoins();
    Prefs::DeleteKey(PP_PENDING_COINS);
    if (coins > 0)
        GiftManager::Instance()->AddGems(coins, ReasonLabel::RateGift);
}

void RateDialog::OnStart() {
    if (content)
        content->Owner().SetActive(false);
    RatingPrompt::Get().RecordUse();
    // Coins promised before the game was closed arrive now.
    if (Prefs::HasKey(PP_PENDING_COINS))
        CallAfter(GRANT_DELAY, [this] { GrantPending(); }, "grant");
}

void RateDialog::OnPause(bool paused) {
    QelSingletonSafe::OnPause(paused);
    if (!paused && IsMe())
        RatingPrompt::Get().RecordUse();
}

} // namespace zorbel
