#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class PlaneTweener;
class QelText;
class Skeleton;
struct AttackData;

/// The report of the raids on the player's village while away: who came and what they took, with a revenge raid.
class RaidAttackedUI : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> desc1, desc2, desc3;
    FIELDS(tweener, desc1, desc2, desc3)

    void Show(const AttackData& attackData);
    void Revenge();
    void Close();
    void ResetAttackData();
    ACTIONS(Revenge, Close, ResetAttackData)

private:
    bool closing = false;
};

/// How the village game goes, with the two guards at their posts.
class RaidInfoUI : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<Skeleton> bombGuard, rainbowGuard;
    FIELDS(tweener, bombGuard, rainbowGuard)

    void Show();
    void ClosePopUp();
    ACTIONS(ClosePopUp)
};

} // namespace zorbel
