#pragma once

#include "localization/TextId.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "shell/map/buttons/CancelAutoPlayButton.h"

#include <string>

namespace zorbel {

class Image;
class TemplateSpawner;
class QelText;

/// The starter pack beside the medium coin pack, so that the player sees what it holds for its price.
class StarterPackUI : public Component {
public:
    MaybeRef<QelText> StarterPackPrice, MediumPackCoins, MediumPackPrice, oldHeartCount, newHeartCount, incHeartCount;
    MaybeRef<QelText> WorthText, bombCount, rainbowCount, infiniteLiveHrText;
    FIELDS(StarterPackPrice, MediumPackCoins, MediumPackPrice, oldHeartCount, newHeartCount, incHeartCount, WorthText,
           bombCount, rainbowCount, infiniteLiveHrText)

    /// Buys the starter pack on the store's own sheet.
    void Buy();
    ACTIONS(Buy)

private:
    void OnEnable() override;
};

/// Shows itself only while the welcome dress is not owned.
class DressNotPurchasedObject : public Component {
private:
    void OnEnable() override;
};

/// The map's button for the product that the game advertises, with its sale time or a word of invitation.
class IAPProductAdButton : public CancelAutoPlayButton {
public:
    /// Locked below this level.
    static constexpr int FIRST_LEVEL = 11;
    /// The words in place of a sale's time left, one drawn each time it is shown.
    static constexpr TextId INVITATIONS[] = {TextId::ID_GOLD, TextId::ID_GIFT, TextId::ID_LOVE, TextId::ID_SALE,
                                             TextId::ID_TRY_ME};

    std::string productToShow;
    MaybeRef<Image> img;
    MaybeRef<TemplateSpawner> spawner;
    MaybeRef<QelText> remainingTime;
    Material unlockMaterial, lockMaterial;
    MaybeRef<SceneObject> footer;
    FIELDS(productToShow, img, spawner, remainingTime, unlockMaterial, lockMaterial, footer)

    void Set();
    void OnClick() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine CountDown(int pack);
};

} // namespace zorbel
