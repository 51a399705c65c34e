#include "play/hud/ScoreTextEffect.h"

#include "foundation/ui/layout/QelUILib.h"
#include "foundation/utility/QelRandom.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "presentation/effects/ScoreText.h"

#include <algorithm>
#include <array>

namespace zorbel {

COMPONENT(ScoreTextEffect);

namespace {

using enum TextId;
constexpr std::array tier1Ids{ID_COOL, ID_AWESOME, ID_SUPER};
constexpr std::array tier2Ids{ID_INCREDIBLE, ID_WOW, ID_AMAZING};
constexpr std::array tier3Ids{ID_STUPENDOUS, ID_SUPERB, ID_BRILLIANT};
constexpr int TIER_2_CHAIN = 15, TIER_3_CHAIN = 21;
/// Further out, the word would leave the screen.
constexpr float MAX_PRAISE_X = 1.35f;
/// From the top of the view down to the highest place of the praise: the header, half the praise's two lines and the
/// height it rises by, so that a chain in the top row is praised below the header and not over it. Tall phones add the
/// shift of the board.
constexpr float PRAISE_TOP_MARGIN = 1.3f;

TextId PraiseFor(int chainCount) {
    return QelRandom::pickRandom(chainCount < TIER_2_CHAIN   ? tier1Ids
                                 : chainCount < TIER_3_CHAIN ? tier2Ids
                                                             : tier3Ids);
}

} // namespace

void ScoreTextEffect::OnStart() {
    for (int made = 0; made < initialPrefabCount; ++made)
        GetNewBubbleInstance();
}

void ScoreTextEffect::ShowScoreTxt(Vec3 position, int score, bool isLastBubble, int chainCount) {
    if (!isLastBubble) {
        GetFreeInstance()->Set(position, std::to_string(score));
        return;
    }
    position.x = Clamp(position.x, -MAX_PRAISE_X, MAX_PRAISE_X);
    if (const auto camera = Camera::Main())
        position.y = std::min(position.y, camera->Owner().Position().y + camera->orthographicSize - PRAISE_TOP_MARGIN -
                                              QelUILib::GAMEPLAY_ERRORY());
    megaScoreTxt->Set(position, fmt::format("{}\n{}", score, TextStrings::Get(PraiseFor(chainCount))));
}

Ref<ScoreText> ScoreTextEffect::GetFreeInstance() {
    const auto idle =
        idleText.Find(textInstances, [](const Ref<ScoreText>& text) { return text && !text->Owner().IsActiveSelf(); });
    return idle != textInstances.end() ? *idle : GetNewBubbleInstance();
}

Ref<ScoreText> ScoreTextEffect::GetNewBubbleInstance() {
    const auto text = Instantiate(scoreTextPrefab, Vec3(0), NoRotation(), Owner());
    text->Owner().SetActive(false);
    return textInstances.emplace_back(text);
}

} // namespace zorbel
