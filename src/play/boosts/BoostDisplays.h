#pragma once

#include "foundation/loop/QelUpdater.h"
#include "gamedata/inventory/BoostType.h"

#include <vector>

namespace zorbel {

class QelText;

/// Shows the time left on a timed boost of the monthly pass, while there is some.
class InfiniteBoostButton : public QelUpdater {
public:
    BoostType myBoost = BoostType::None;
    Ref<SceneObject> mObj;
    Ref<QelText> boostTimeLeft;
    FIELDS(myBoost, mObj, boostTimeLeft)

private:
    void QelUpdate() override;
};

/// Shows one set of objects once a boost is unlocked, and another until then.
class BoosterInfoUI : public Component {
public:
    BoostType myBoost = BoostType::None;
    std::vector<Ref<SceneObject>> enableWithBoost, disableWithBoost;
    FIELDS(myBoost, enableWithBoost, disableWithBoost)

private:
    void OnEnable() override;
};

/// A boost's picture in a list of rewards or offers.
class BoostItem : public Component {
public:
    BoostType me = BoostType::None;
    bool unlockedOnly = false;
    bool setMyIcon = false;
    FIELDS(me, unlockedOnly, setMyIcon)

private:
    void OnEnable() override;
};

} // namespace zorbel
