#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

class QelText;

/// The piggy bank's button in the map's header: an empty or a full piggy, with the time left of its last hour.
class GoldPiggyBankButton : public QelButtonInteractable {
public:
    Ref<SceneObject> emptyPiggyBank, fullPiggyBank, timerRootObj;
    Ref<QelText> timerTxt;
    FIELDS(emptyPiggyBank, fullPiggyBank, timerRootObj, timerTxt)

    void OnClick() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFixedStep() override;
    void Layout();
    void Refresh();
};

} // namespace zorbel
