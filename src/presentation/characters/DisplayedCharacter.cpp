/*
 * Two independent helpers for characters on display. One plays random animator states for as long
 * as it is enabled, each call of `Randomize` scheduling the next. The other picks the season's
 * skin when it is enabled.
 */
#include "presentation/characters/DisplayedCharacter.h"

#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(RandomizeCharacterAnimator);
COMPONENT(SeasonalCharacterHandler);

namespace {

constexpr float SHORTEST_STATE = 2, LONGEST_STATE = 4;

} // namespace

void RandomizeCharacterAnimator::OnDisable() {
    Tween::Cancel(randomizeTween);
}

void RandomizeCharacterAnimator::Randomize() {
    Tween::Cancel(randomizeTween);
    GetComponent<Animator>()->Play(QelRandom::pickRandom(animations));
    const float seconds = Random::Range(SHORTEST_STATE, LONGEST_STATE);
    // Runs on real time, so a paused game does not stop it. The id is kept so that `OnDisable` can
    // break the chain.
    randomizeTween = Tween::Delay(this, seconds, [this] { Randomize(); }).SetRealTime().Id();
}

void SeasonalCharacterHandler::OnEnable() {
    const auto skeleton = GetComponent<Skeleton>();
    if (!skeleton)
        return;
    const std::string themeName = SeasonalPackManager::Instance()->GetThemeName();
    // A rig without the season's skin is left untouched, and `skinName` is not applied either. The
    // path is built for the log message alone.
    if (!skeleton->data.HasSkin(themeName)) {
        const std::string path = fmt::format("Characters/PlayableCharacters/{0}/{1}/{0}", characterName, themeName);
        QelLog::Dbg("Elk texture is not avalable for{}theam at {} localtion", themeName, path);
        return;
    }
    if (!skinName.empty() && GetComponent<SkeletonGraphic>())
        skeleton->skin = skinName;
    skeleton->data.SetSharedSkin(themeName);
}

} // namespace zorbel
