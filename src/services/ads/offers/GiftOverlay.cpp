#include "services/ads/offers/GiftOverlay.h"

#include "events/SeasonEventUIData.h"
#include "events/SeasonalPackManager.h"
#include "foundation/ui/text/QelText.h"
#include "platform/core/Random.h"
#include "rewards/localgift/GiftBox.h"

namespace zorbel {

COMPONENT(GiftOverlay);

void GiftOverlay::Show(const Sprite& reward, Action afterReveal) {
    Dress();
    giftBoxParent->SetActive(true);
    playing = true;
    giftBox->AutoGiftBox(reward, [self = Ref(this), afterReveal = std::move(afterReveal)] {
        if (afterReveal)
            afterReveal();
        if (self)
            self->Finish();
    });
    // The picture waits in the box, under its lid, and rises as the lid flies off; it has no count.
    giftBox->rewardObj->SetActive(true);
    giftBox->rewardQuantityText->Owner().SetActive(false);
}

void GiftOverlay::Show(Action onReveal) {
    giftBoxParent->SetActive(true);
    playing = true;
    giftBox->AutoGiftBox(std::move(onReveal), [self = Ref(this)] {
        if (self)
            self->Finish();
    });
}

Vec3 GiftOverlay::GiftPosition() const {
    return giftBox->Owner().Position();
}

void GiftOverlay::Dress() {
    if (!SeasonEventUIData::HasInstance() || !SeasonEventUIData::Instance()->HasGiftBoxes())
        return;
    const GiftBoxData& art = SeasonEventUIData::Instance()->giftBoxData;
    // The season's designs are picked from a stream of their own, so that the rest of the game draws as before.
    const int pick = Random::Stream("gift box designs").Range(0, static_cast<int>(art.giftBoxes.size()));
    const auto& design = art.giftBoxes[static_cast<std::size_t>(pick)];
    const bool halloween =
        SeasonalPackManager::HasInstance() && SeasonalPackManager::Instance()->Season() == ThemeCode::Halloween;
    giftBox->SetupBox(art.lidRect, design.lidSprite, art.frontRect, design.frontSprite, art.backRect, design.backSprite,
                      halloween);
}

void GiftOverlay::Finish() {
    giftBoxParent->SetActive(false);
    playing = false;
}

} // namespace zorbel
