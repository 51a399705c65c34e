/*
 * Lets the player rate a won level once by pressing one of five faces. Initilize must run first,
 * as it loads the level number and whether that level is already rated, and the press handler
 * reads both. The first press locks the other faces, stores the level as rated, and then runs a
 * chain of tweens that ends in a drawn percentage of players who agree.
 */
#include "play/menus/RateLevel.h"

#include "foundation/ui/text/QelText.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

#include <array>

namespace zorbel {

COMPONENT(RateLevel);

namespace {

/// The share of players who are said to agree, by rating.
constexpr std::array<PercerntageRange, 5> AGREEMENT{{{2, 6}, {1, 3}, {4, 15}, {30, 50}, {75, 95}}};

constexpr float WIN_POPUP_Y_WHEN_ALONE = 600;
constexpr float PANEL_SCALE = 0.8f, ENTRY_SECONDS = 1;
constexpr float PULSE_SCALE = 1.2f, PULSE_SECONDS = 0.1f;
constexpr float HEADER_SECONDS = 0.2f, AGREEMENT_DELAY = 0.05f;

// Restarting from scale 1 keeps quick presses from growing the face beyond 1.2; one ping-pong
// brings it back to 1.
void Pulse(Ref<SceneObject> face) {
    Tween::CancelAll(face);
    face->SetLocalScale(1);
    Tween::Scale(face, PULSE_SCALE, PULSE_SECONDS).PingPong(1);
}

} // namespace

void RateLevel::OnEnable() {
    ratingTitle->Set(TextStrings::Get(TextId::ID_RATE_THIS_LEVEL));
    description->Set(TextStrings::Get(TextId::ID_RATE_PLAYER_AGREE));
}

void RateLevel::Initilize() {
    currentLevel = GlobalData::Level;
    isRated = LevelPlayerPrefs::GetLevelRatedStatus(currentLevel);
    if (isRated) {
        winPopup->Rect()->SetAnchoredPosition({winPopup->Rect()->AnchoredPosition().x, WIN_POPUP_Y_WHEN_ALONE});
        return;
    }
    Tween::Scale(this, PANEL_SCALE, ENTRY_SECONDS);
    Tween::MoveAnchored(this, {Owner().Rect()->AnchoredPosition().x, 0}, ENTRY_SECONDS).SetEase(Ease::InBack);
}

void RateLevel::OnLevelRatePressed(int rating) {
    const auto chosen = rateSmilies.at(rating);
    Pulse(chosen);
    // A later press still pulses its face but changes nothing else.
    if (isRated)
        return;
    isRated = true;
    for (const auto& face : rateSmilies)
        if (face != chosen)
            face->GetComponent<Image>()->material = lockMatarial;
    LevelPlayerPrefs::SetRatedLevelStatus(currentLevel, true);
    Tween::Scale(rateLvlHeader, 0, HEADER_SECONDS).SetEase(Ease::InBack).OnComplete(this, [this, rating] {
        ShowAgreement(rating);
    });
}

void RateLevel::ShowAgreement(int rating) {
    // The rating is an index from 0 to 4; a 2 draws from {4, 15}, so the label reads 4% to 14%.
    const PercerntageRange range = AGREEMENT.at(rating);
    percentage->Set(std::to_string(Random::Range(range.minPercentage, range.maxPercentatge)) + "%");
    description->Owner().SetActive(true);
    Tween::Delay(this, AGREEMENT_DELAY, [this] { ratingPercenatageObject->SetActive(true); });
}

} // namespace zorbel
