#pragma once

#include "foundation/ui/dialogs/QelDialogView.h"
#include "gamedata/inventory/Currency.h"

namespace zorbel {

class Image;
class QelBuyDialogUI;
class QelDialogButton;
class QelText;
class Skeleton;

/// What a buy dialog shows.
struct BuyDialogOptions {
    /// None keeps the template's.
    Sprite icon = {};
    std::string title = {};
    std::string description = {};
    /// The buy button's caption, and so the result of buying.
    std::string price = {};
    /// Not used.
    Currency toReward = {};
    std::string bonusCoin = {};
    /// The sale ribbon, with its sound.
    bool showRibbon = false;
    QelPivot pivot = QelPivot::None;
    /// Empty hides the host.
    std::string hostAnimName = {};
    /// Called with the view before the opening call returns.
    std::function<void(Ref<QelBuyDialogUI>)> dialogUIAct = {};
};

/// Offers one product for its price.
class QelBuyDialogUI : public QelDialogView {
public:
    Ref<QelText> titleText;
    Ref<QelText> descriptionText;
    Ref<Image> icon;
    Ref<QelDialogButton> buyButton;
    Ref<QelText> bonusCoinTxt;
    Ref<SceneObject> ribbon;
    MaybeRef<Skeleton> hostSkeleton;
    FIELDS(titleText, descriptionText, icon, buyButton, bonusCoinTxt, ribbon, hostSkeleton)

    void Initialize(const BuyDialogOptions& options);
};

} // namespace zorbel
