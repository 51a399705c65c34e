#pragma once

#include "foundation/loop/QelUpdater.h"

#include <vector>

namespace zorbel {

class Image;
class ProgressBar_Controller;
class QelText;

/// The village gems, following every write of the village.
class RaidGemUI : public Component {
public:
    Ref<QelText> txt;
    FIELDS(txt)

    void Refresh();

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The raid fuel with the time to the next one. While the tank is empty it fills it from the fuel timer.
class RaidFuelUI : public QelUpdater {
public:
    static constexpr float TICK_SECONDS = 0.5f;

    std::vector<float> meterValues{0, 0.3f, 0.62f};
    bool autoSet = true;
    Ref<Image> progressFillImg;
    Ref<QelText> fuelTxt;
    MaybeRef<QelText> timerText;
    /// Says that the tank is full, where the time to the next fuel would stand.
    MaybeRef<SceneObject> fullLabel;
    FIELDS(meterValues, autoSet, progressFillImg, fuelTxt, timerText, fullLabel)

    void SetFuel(int count);
    void AddFuelFromTimer();
    void ShowBuyRaidFuelUI();
    ACTIONS(ShowBuyRaidFuelUI)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void QelUpdate() override;
    void ShowFuel();

    bool isFull = false;
};

/// How far the village is built, out of 16 stages.
class VillageProgressUI : public Component {
public:
    std::string newVillageSprite = "landmark_village_done";
    Ref<Image> villageImg;
    Ref<SceneObject> comingSoonObj, activeVillageObj;
    Ref<QelText> progressValue;
    Ref<ProgressBar_Controller> progressbar;
    MaybeRef<QelText> playerNameTxt;
    FIELDS(newVillageSprite, villageImg, comingSoonObj, activeVillageObj, progressValue, progressbar, playerNameTxt)

    void Refresh();
    static float BarFor(int level) { return static_cast<float>(level) * 0.0625f; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnName(const std::string& name);
};

} // namespace zorbel
