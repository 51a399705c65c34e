#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "story/lantern/LanternPet.h"

#include <functional>
#include <map>
#include <vector>

namespace zorbel {

class Image;
class LanternPurchaseUI;
class RectTransform;
class SkeletonData;
enum class BoostType;

/// One charge marker of the lantern's bar.
class ChargedObject : public Component {
public:
    Ref<Image> chargedImg;
    Sprite emptySprite, filledSprite;
    FIELDS(chargedImg, emptySprite, filledSprite)

    /// The marker's flash, which a reset puts out.
    static constexpr const char* _propertyName = "_FlashAmount";
    Material* _material = nullptr;

    void Reset();
    void SetFilled();
    void SetColor(Color color);

protected:
    void OnStart() override;
};

/// The lantern pet's charge bar. Lights add to its target, and each tick moves the shown fill towards it; a full bar
/// earns the pet its booster.
class PowerUIUpdater : public QelUpdater {
public:
    Ref<Image> progressBarBase;
    std::vector<Ref<Image>> progressBarFills;
    Ref<RectTransform> progressBarFillRect;
    std::vector<Ref<ChargedObject>> chargedObj;
    float maxFillValue = 90;
    FIELDS(progressBarBase, progressBarFills, progressBarFillRect, chargedObj, maxFillValue)

    BoostType _boostType{};
    int _chargeRequired = 0;
    int _currentChargeValue = 0;
    float _fillValue = 0;
    float _finalValue = 0;
    bool rechargeFull = false;
    bool IsPowerUpEarned = false;

    int CurrentChargeValue() const { return _currentChargeValue; }
    float CurrentFillValue() const { return _fillValue; }
    void SetColor(Color color);
    void Initialize(BoostType boostType, int chargeRequired);
    void SetDefaults();
    void UpdatePower(float value);
    void FillPower();
    void OnPowerUpUsed() { SetDefaults(); }
    void QelUpdate() override;

private:
    void DrawWidth();
};

/// The light that flies from a burst to the lantern's bar.
class LanternEffect : public Component {
public:
    MaybeRef<SceneObject> bubbleSprite, trailRenderer;
    FIELDS(bubbleSprite, trailRenderer)
};

/// The lantern pet that accompanies the player from level 22: plain bursts charge its bar, and a full bar lets it throw
/// its booster into the cannon.
class LanternHandler : public QelSingletonScene<LanternHandler> {
public:
    static constexpr const char* PP_SELECTED_PET_KEY = "PP_SelectedPet";
    static constexpr const char* PP_OFFLINE_DAYS = "PP_OfflineDays";
    static constexpr const char* EVENT_OFFLINE_BOON = "EVENT_OfflineBoon";
    static constexpr int MAX_PFX = 15;

    static inline Event<> ONPowerEarned, ONFillAmountChange, ONPetChange;
    static inline int PetCost = 25;

    Ref<PowerUIUpdater> powerUIUpdater;
    std::vector<Color> powerUpColors;
    Ref<SceneObject> platform;
    MaybeRef<LanternPet> lanternPet;
    Ref<LanternPurchaseUI> purchaseUI;
    std::vector<Ref<SceneObject>> tutorialObjs;
    Ref<SceneObject> lightTemplate;
    Ref<SceneObject> effectDest;
    FIELDS(powerUIUpdater, powerUpColors, platform, lanternPet, purchaseUI, tutorialObjs, lightTemplate, effectDest)

    bool IsTutorialLevel = false;
    bool IsTutorialActive = false;
    float WinLossFactor = 1;
    float IncrementalPercentage = 1;

    static bool IsLanternActived();
    static int SavedPetIndex();
    static void SetPet(int petBoostType);
    static std::vector<BoostType> GetUnlockedBoosts();
    static int GetPetIndex(int boostType);
    static SkeletonData GetPetSkeletonDataAsset(int boostType);
    static Sprite GetBoostBubbleSprite(int boostType);
    /// Charges the pet for the days that the player was away.
    static void SetOfflineBoon();

    BoostType SelectedBoostType() const;
    int FillRate() const { return static_cast<int>(_fillRate); }

    void Init();
    int GetFillRate() const;
    void UpdatePower(Vec3 position, float value);
    float FlyMe(Ref<SceneObject> object, Vec2 destination, float flyTime, float delay, Vec2 bend,
                std::function<void()> onComplete);
    Ref<SceneObject> GetFreeInstance() const;
    void OnPowerEarned();
    void FillPower();
    void SetDefault();
    void ShowPurchasePopUp();
    void ShowTutorial();
    /// Sets a hint of the lesson over the pet, wherever the screen's shape puts it: the bubble above the pet and as
    /// near over it as the screen's sides allow, its tail and the hand's fingertip on the pet, all of it within the
    /// screen.
    void PlaceHint(SceneObject& hint) const;
    void FinishTutorial();
    void SetLevelWinLossFactor();
    void UpdateIncrementalPercentage(float value) { IncrementalPercentage = value; }
    ACTIONS(FinishTutorial)

protected:
    void OnFrame() override;

private:
    Routine SeedLights();
    void AddCharge();

    int _selectedPetIndex = 0;
    float _fillRate = 1;
    std::map<BoostType, Color> _colorBoostMap;
    std::vector<Ref<SceneObject>> effectInstance;
};

} // namespace zorbel
