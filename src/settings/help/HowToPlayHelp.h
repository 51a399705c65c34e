#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

class G2UText;
class PlaneTweener;

/// The how-to-play card: the few rules of a level, each with its picture.
class HowToPlayHelp : public QelSingletonSafe<HowToPlayHelp> {
public:
    Ref<PlaneTweener> myTweener;
    /// The rescued chick of the last rule.
    Ref<SceneObject> birdHelp;
    Ref<G2UText> howToPlay;
    FIELDS(myTweener, birdHelp, howToPlay)

    /// Runs once the card has closed, after the `ShowAction` that set it.
    Action onClose;

    void Show() { ShowAction({}); }
    void ShowAction(Action onClose);
    void Close();
    ACTIONS(Show, Close)

    void Init() override;
};

/// The button that opens the how-to-play card.
class HowToPlayHelpButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

} // namespace zorbel
