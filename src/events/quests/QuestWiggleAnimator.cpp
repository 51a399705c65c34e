/*
 * Switches the animator on its object on while a completed quest is not yet awarded, and off
 * otherwise. Each update compares the wanted state with the animator's own, so the object is
 * touched only when the two differ.
 */
#include "events/quests/QuestWiggleAnimator.h"

#include "events/quests/QelQuestManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"

namespace zorbel {

COMPONENT(QuestWiggleAnimator);

bool QuestWiggleAnimator::ShouldWiggle() {
    const QelQuest& quest = QelQuestManager::Instance()->ActiveQuest();
    return quest.IsCompleted() && !quest.IsAwarded && UnlockManager::MaxLevelUnlocked() >= FIRST_QUEST_LEVEL;
}

void QuestWiggleAnimator::OnCreate() {
    QelUpdater::OnCreate();
    TakeAnimator();
}

void QuestWiggleAnimator::TakeAnimator() {
    anim = GetComponent<Animator>();
    if (anim)
        anim->SetEnabled(false);
}

void QuestWiggleAnimator::QelUpdate() {
    // The animation may come after this component on its object.
    if (!anim)
        TakeAnimator();
    if (!anim)
        return;
    const bool wiggle = ShouldWiggle();
    if (wiggle == anim->IsEnabled())
        return;
    isAnimating = wiggle;
    anim->SetEnabled(wiggle);
    // An animator stopped in mid-swing would leave the object tilted or stretched, so its resting
    // pose is put back.
    if (!wiggle) {
        Owner().SetLocalScale(1);
        Owner().SetLocalRotation(NoRotation());
    }
}

} // namespace zorbel
