#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class BaseCoinManager;
class QelText;

/// The counter of the kit's coins, which rolls to each new value.
class UpdateCoinsUI : public Component {
public:
    MEMBER_ENUM(Type, NONE, GOLD, DIAMOND);
    static constexpr float SCORE_ANIM_TIME = 1;

    Type myType = Type::NONE;
    /// By default the one on the same object.
    MaybeRef<QelText> uiText;
    FIELDS(myType, uiText)

    void SetValue(int value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void Write(int value);

    Ref<BaseCoinManager> coinManager;
    int currentCoins = 0;
};

} // namespace zorbel
