#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class PlaneTweener;
class QelText;

/// Asks the player to switch the internet on.
class InternetWarningPopup : public QelSingletonSafe<InternetWarningPopup> {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> desc;
    Ref<QelText> title;
    FIELDS(tweener, desc, title)

    void Show();
    void Close();
    void Okay() { Close(); }
    ACTIONS(Show, Close, Okay)
};

} // namespace zorbel
