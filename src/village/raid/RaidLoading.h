#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace zorbel {

class Animator;
class PlaneTweener;
class QelText;

/// The curtain that closes over the village while it turns into the raided one and back.
class RaidLoading : public Component {
public:
    static constexpr float SECONDS = 1.25f;

    Ref<SceneObject> blockerObj;
    Ref<Animator> animCtrl;
    bool show = false, hide = false;
    FIELDS(blockerObj, animCtrl, show, hide)

    void Show();
    void Hide();

private:
    void OnFrame() override;
};

/// What a raid brought: one of four headings and the gems.
class RaidResultUI : public Component {
public:
    Ref<PlaneTweener> tweenMe;
    Ref<QelText> rewardAmount;
    /// A perfect raid, a won raid, a draw, a lost raid.
    std::array<Ref<SceneObject>, 4> headers;
    FIELDS(tweenMe, rewardAmount, headers)

    void Show(int result, int gems, Action onClose);
    void Close();
    ACTIONS(Close)
    static int HeaderFor(int result);

private:
    MaybeRef<SceneObject> prevHeader;
    Action callbackOnClose;
    bool closing = false;
};

} // namespace zorbel
