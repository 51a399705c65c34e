#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelText;

/// Draws the app store's purchase sheet over everything while the store asks, and hands the store the player's answer.
/// The sheet is the store's, not the game's: it says plainly that this store charges nothing.
class AppStoreSheet : public Component {
public:
    Ref<SceneObject> sheet;
    Ref<QelText> title;
    Ref<QelText> price;
    FIELDS(sheet, title, price)

    void Buy();
    void Cancel();
    ACTIONS(Buy, Cancel)

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace zorbel
