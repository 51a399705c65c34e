/*
 * Turns bubble bursts into charge for the lantern's bar and reports when the booster is earned.
 * UpdatePower launches a light; when it lands, AddCharge raises the bar's target, and the bar's
 * QelUpdate moves the shown fill there and calls OnPowerEarned once it is full. ONFillAmountChange
 * and ONPowerEarned carry these steps to LanternPet, which calls SetDefault after the throw to
 * empty the bar. Init has to run first, since it picks the pet, the fill rate and the lights.
 * Despite its name, _selectedPetIndex holds a BoostType value, which GetPetIndex turns into the
 * pet's index.
 */
#include "story/lantern/LanternHandler.h"

#include "accounts/gameservices/LoginManager.h"
#include "board/IBubbleBoard.h"
#include "board/bubble/BubbleHolder.h"
#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/layout/QelUILib.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/levels/MapData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "gamedata/themes/ViewManager.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/levelup/LevelUpMonitor.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "story/lantern/LanternPurchaseUI.h"
#include "story/lantern/LanternRules.h"
#include "story/wager/WagerEventManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ChargedObject);
COMPONENT(PowerUIUpdater);
COMPONENT(LanternEffect);
COMPONENT(LanternHandler);

namespace {

constexpr float LIGHT_SECONDS = 1;
constexpr float MIN_BEND = 2;
constexpr float MAX_BEND = 3;
/// How far, in units of the reference, a hint keeps from the screen's sides, and the bubble's tail from its corners.
constexpr float HINT_MARGIN = 16;
constexpr float TAIL_MARGIN = 70;
/// The point of the resting pet that a hint shows, low on its side, and the top of its head, in the stand's units.
constexpr Vec3 PET_MIDDLE{0.1f, 0.2f, 0};
constexpr Vec3 PET_TOP{0, 0.75f, 0};

/// The lantern's own chance, its pet, price and lights, so that it never changes what the board deals.
RandomGenerator& Chance() {
    return Random::Stream("lantern");
}

} // namespace

// Markers and bar

void ChargedObject::OnStart() {
    _material = &chargedImg->material;
}

void ChargedObject::Reset() {
    // The material is known only after OnStart, and a bar can be reset before that; then only the
    // sprite changes.
    if (_material)
        _material->flash = 0;
    chargedImg->sprite = emptySprite;
}

void ChargedObject::SetFilled() {
    chargedImg->sprite = filledSprite;
}

void ChargedObject::SetColor(Color color) {
    chargedImg->color = color;
}

void PowerUIUpdater::SetColor(Color color) {
    progressBarBase->color = color;
    for (const auto& fill : progressBarFills)
        fill->color = color;
    for (const auto& marker : chargedObj)
        marker->chargedImg->color = color;
}

void PowerUIUpdater::Initialize(BoostType boostType, int chargeRequired) {
    _boostType = boostType;
    _chargeRequired = chargeRequired;
    SetDefaults();
}

void PowerUIUpdater::DrawWidth() {
    const Vec2 size = progressBarFillRect->SizeDelta();
    // Only the width follows the fill: a fill of 0.5 with a maxFillValue of 90 draws 45. The clamp
    // matters because the fill can pass 1 when the target does.
    progressBarFillRect->SetSizeDelta({std::clamp(_fillValue, 0.0f, 1.0f) * maxFillValue, size.y});
}

// Needs _chargeRequired to be set beforehand, because it shows that many markers and hides the
// rest. Lowering IsPowerUpEarned is what lets the bar move and bursts count again. Charge from
// lights that landed while the bar was full goes with the old target.
void PowerUIUpdater::SetDefaults() {
    if (LanternHandler::HasInstance())
        LanternHandler::Instance()->IsTutorialActive = false;
    _fillValue = _finalValue = 0;
    _currentChargeValue = 0;
    IsPowerUpEarned = false;
    DrawWidth();
    progressBarFillRect->Owner().SetActive(false);
    for (int index = 0; index < static_cast<int>(chargedObj.size()); ++index) {
        chargedObj[index]->Owner().SetActive(index < _chargeRequired);
        chargedObj[index]->Reset();
    }
    rechargeFull = false;
}

// Takes percent and moves only the target, so 5 adds 0.05 of a bar; QelUpdate brings the shown
// fill along. The fill's object stays hidden after a reset until the first charge arrives here.
void PowerUIUpdater::UpdatePower(float value) {
    _finalValue += value / 100;
    if (!progressBarFillRect->Owner().IsActiveSelf())
        progressBarFillRect->Owner().SetActive(true);
}

void PowerUIUpdater::FillPower() {
    // Adds two bars less the shown fill, so the target is at least one whole bar ahead: from 0.4
    // it becomes 2. With rechargeFull set, QelUpdate then gives each further marker a full target
    // too.
    UpdatePower((1 - _fillValue + 1) * 100);
    rechargeFull = true;
}

void PowerUIUpdater::QelUpdate() {
    if (IsPowerUpEarned || !(_fillValue < _finalValue))
        return;
    // The step is a whole bar per tick, so any target less than one bar away is reached in a
    // single tick.
    _fillValue = std::min(_finalValue, _fillValue + 1.0f);
    DrawWidth();
    if (_fillValue < 1)
        return;
    // More charges may be required than there are markers; the extra ones are counted without
    // being shown.
    if (_currentChargeValue < static_cast<int>(chargedObj.size()))
        chargedObj[_currentChargeValue]->SetFilled();
    ++_currentChargeValue;
    if (_currentChargeValue < _chargeRequired) {
        _fillValue = 0;
        // What went past the full bar carries over to the next marker: a target of 1.25 leaves
        // 0.25. With one required charge, as Init and SetDefault set it, this branch is never
        // entered.
        _finalValue = std::abs(_finalValue - 1);
        IsPowerUpEarned = false;
        DrawWidth();
        if (rechargeFull)
            _finalValue = 1;
        return;
    }
    if (LanternHandler::HasInstance())
        LanternHandler::Instance()->OnPowerEarned();
    IsPowerUpEarned = true;
}

// The handler

bool LanternHandler::IsLanternActived() {
    return QelFireConfig::ENABLE_LANTERN() &&
           UnlockManager::IsUnlocked(LanternRules::LANTERN_LEVEL, GlobalData::Level) &&
           !WagerEventManager::IsWagerLevel;
}

// Returns a BoostType value. 0, which is also the default, means that no pet has been chosen, and
// Init then draws one.
int LanternHandler::SavedPetIndex() {
    return Prefs::GetInt(PP_SELECTED_PET_KEY, 0);
}

// Saves the choice and announces it, but leaves a running handler's pet alone: _selectedPetIndex
// is read from the prefs only in Init.
void LanternHandler::SetPet(int petBoostType) {
    Prefs::SetInt(PP_SELECTED_PET_KEY, petBoostType);
    ONPetChange.Raise();
}

std::vector<BoostType> LanternHandler::GetUnlockedBoosts() {
    std::vector<BoostType> pets;
    for (const BoostType pet : {BoostType::Bomb, BoostType::Magic, BoostType::Fireball, BoostType::Snake})
        if (Extensions::IsUnlockAndActive(pet))
            pets.push_back(pet);
    return pets;
}

int LanternHandler::GetPetIndex(int boostType) {
    return LanternRules::PetIndex(boostType);
}

SkeletonData LanternHandler::GetPetSkeletonDataAsset(int boostType) {
    return SkeletonDataLoader::HasInstance()
               ? SkeletonDataLoader::Instance()->GetPetSkeletonDataAsset(GetPetIndex(boostType))
               : SkeletonData();
}

Sprite LanternHandler::GetBoostBubbleSprite(int boostType) {
    const auto boost = static_cast<BoostType>(boostType);
    // The bubble table has no fireball or snake bubble of its own: those pets hold their boost's icon.
    // Away from a level, as in the settings' chooser, there are no bubbles: the pet holds its boost's icon there too.
    if (boost == BoostType::Fireball || boost == BoostType::Snake || !BubbleHolder::HasInstance())
        return SpriteLoader::HasInstance() ? SpriteLoader::Instance()->GetBoostIconSprite(boost) : Sprite();
    const auto& sprites = BubbleHolder::Instance()->BubbleSprites();
    // Every type other than Magic that gets this far takes entry 12, Bomb among them. A table too
    // short for the entry gives an empty sprite.
    const std::size_t entry = boost == BoostType::Magic ? 11 : 12;
    return entry < sprites.size() ? sprites[entry] : Sprite();
}

void LanternHandler::SetOfflineBoon() {
    // The minimum date stands for no recorded activity, from which no absence can be counted.
    if (LoginManager::LastPlayerActivityTime() == DateTime::MinValue())
        return;
    const int days = LoginManager::GetInactiveDays();
    if (days < 1)
        return;
    // GetFillRate needs both the stored days and the running event. Init asks for the rate once,
    // so a boon set after it counts only from the next Init.
    Prefs::SetInt(PP_OFFLINE_DAYS, days);
    const int seconds = LanternRules::OfflineBoonSeconds(days);
    QelEventManager::Instance()->ResetEventTo(EVENT_OFFLINE_BOON, static_cast<float>(seconds),
                                              UnbiasedTime::UtcNow().AddSeconds(seconds));
}

BoostType LanternHandler::SelectedBoostType() const {
    return static_cast<BoostType>(_selectedPetIndex);
}

void LanternHandler::Init() {
    if (!IsLanternActived())
        return;
    _selectedPetIndex = SavedPetIndex();
    if (_selectedPetIndex == 0) {
        const auto pets = GetUnlockedBoosts();
        // The draw is not saved, so a player without a chosen pet may get another one at the next
        // Init. Bomb stands in when no booster is unlocked.
        _selectedPetIndex = pets.empty() ? static_cast<int>(BoostType::Bomb)
                                         : static_cast<int>(pets[Chance().Range(0, static_cast<int>(pets.size()))]);
    }
    const BoostType pets[] = {BoostType::Bomb, BoostType::Magic, BoostType::Fireball, BoostType::Snake};
    // Colours are matched to pets by position. With fewer than four, the later pets get no entry,
    // and the lookup for the bar below inserts a default Color for them.
    for (int index = 0; index < 4 && index < static_cast<int>(powerUpColors.size()); ++index)
        _colorBoostMap[pets[index]] = powerUpColors[index];
    SetLevelWinLossFactor();

    platform->SetActive(true);
    if (const auto lift = platform->Parent() ? platform->Parent()->Parent() : nullptr)
        lift->SetLocalPosition({0, QelUILib::GAMEPLAY_ERRORY(), 0});
    if (ViewManager::HasInstance() && !ViewManager::Instance()->gameViewsLoop.empty()) {
        const auto& views = ViewManager::Instance()->gameViewsLoop;
        const int region = UnlockManager::GetMyRegion(GlobalData::Level);
        // The remainder wraps regions beyond the list: with 5 views, region 7 uses view 2.
        if (const auto renderer = platform->GetComponent<SpriteRenderer>())
            renderer->sprite = views[region % views.size()].lanternPlatformSprite;
    }
    if (lanternPet) {
        lanternPet->Owner().SetActive(true);
        lanternPet->Init(GetBoostBubbleSprite(_selectedPetIndex), GetPetSkeletonDataAsset(_selectedPetIndex));
    }
    powerUIUpdater->SetColor(_colorBoostMap[SelectedBoostType()]);
    powerUIUpdater->_boostType = SelectedBoostType();
    powerUIUpdater->_chargeRequired = 1;
    powerUIUpdater->SetDefaults();
    // Has to follow the choice of the pet, whose type is one of the inputs of the rate.
    _fillRate = static_cast<float>(GetFillRate());
    StartRoutine(SeedLights());
    const bool oldPet = SelectedBoostType() == BoostType::Bomb || SelectedBoostType() == BoostType::Magic;
    PetCost =
        oldPet ? AppConfig::OldBoostPetCost[Chance().Range(0, 3)] : AppConfig::NewBoostPetCost[Chance().Range(0, 3)];
}

Routine LanternHandler::SeedLights() {
    effectInstance.clear();
    // Makes one copy per frame to spread the cost of the pool over MAX_PFX frames. Bursts in the
    // meantime find fewer free lights, or none, and UpdatePower copes with that.
    for (int light = 0; light < MAX_PFX; ++light) {
        const auto copy = Instantiate(lightTemplate, Owner());
        copy->SetActive(false);
        effectInstance.push_back(copy);
        co_await NextFrame();
    }
}

// Gathers the inputs and leaves the arithmetic to LanternRules. The result is the number of lights
// that fill an empty bar. Without a controller, board or map the level counts as having 0 bubbles.
int LanternHandler::GetFillRate() const {
    LanternRules::FillInputs in;
    const auto controller = GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
    const MapData* map = controller && controller->_bubbleBoard ? controller->_bubbleBoard->getMapData() : nullptr;
    in.bubbles = map ? static_cast<int>(map->BubbleData.size()) : 0;
    in.level = GlobalData::Level;
    in.highestLevel = UnlockManager::MaxLevelUnlocked();
    in.playCount = LevelUpMonitor::Instance()->GetPlayCount(GlobalData::Level);
    const auto events = QelEventManager::Instance();
    in.boonRunning = !events->IsReady(EVENT_OFFLINE_BOON, true);
    in.offlineDays = Prefs::GetInt(PP_OFFLINE_DAYS, 0);
    // The remaining time is read only while the boon runs; otherwise it is given as 0 hours.
    in.boonHoursLeft =
        in.boonRunning ? static_cast<float>(events->GetTimeRemaining(EVENT_OFFLINE_BOON).TotalHours()) : 0;
    in.pet = SelectedBoostType();
    QelLog::Info("{0} {1} {2} {3} {4}", in.bubbles, LanternRules::LevelFactor(in.level),
                 LanternRules::PlayFactor(in.level, in.highestLevel, in.playCount),
                 LanternRules::OfflineFactor(in.boonRunning, in.offlineDays, in.boonHoursLeft),
                 LanternRules::BoosterFactor(in.pet));
    return LanternRules::FillRate(in);
}

// The active flag doubles as the pool's record: a light is switched on at launch and off on
// landing, so an inactive one is free. Returns null when all are flying.
Ref<SceneObject> LanternHandler::GetFreeInstance() const {
    for (const auto& light : effectInstance)
        if (light && !light->IsActiveSelf())
            return light;
    return nullptr;
}

// One light is worth one part in _fillRate: at a rate of 20 it adds 5 percent, or 0.05 of the bar.
void LanternHandler::AddCharge() {
    // A fill rate of 0 makes each burst fill the bar at once.
    powerUIUpdater->UpdatePower(1 / _fillRate * 100);
    ONFillAmountChange.Raise();
}

// Each burst is worth the same charge, whatever value comes with it. The charge is added when the
// light lands, not at the call.
void LanternHandler::UpdatePower(Vec3 position, float /*value*/) {
    if (!IsLanternActived()) {
        QelLog::Warn("Functionality Disabled From Server");
        return;
    }
    // The type comes from a plain saved integer, so it may be none of the four pets.
    const BoostType pet = SelectedBoostType();
    if (pet != BoostType::Bomb && pet != BoostType::Magic && pet != BoostType::Fireball && pet != BoostType::Snake) {
        QelLog::Warn("Wrong Selected Boost");
        return;
    }
    if (powerUIUpdater->IsPowerUpEarned)
        return;
    // With no light free the charge is added at once, so that a large burst loses nothing but the
    // effect.
    const auto light = GetFreeInstance();
    if (!light) {
        AddCharge();
        return;
    }
    light->SetPosition(position);
    light->SetActive(true);
    const float side = Chance().Range(0, 2) == 0 ? -1.0f : 1.0f;
    const Vec2 bend(side * Chance().Range(MIN_BEND, MAX_BEND), 0);
    const Vec3 to = effectDest->Position();
    // The light goes back to the pool before the charge is added. The bar may have filled since
    // the launch; the charge then waits in a target that the next reset clears.
    FlyMe(light, {to.x, to.y}, LIGHT_SECONDS, 0, bend, [this, light] {
        if (light)
            light->SetActive(false);
        AddCharge();
    });
}

float LanternHandler::FlyMe(Ref<SceneObject> object, Vec2 destination, float flyTime, float delay, Vec2 bend,
                            std::function<void()> onComplete) {
    const Vec3 from = object->Position();
    const Vec3 to(destination.x, destination.y, 0);
    // Only the second point is shifted by the bend, and the last two are both the destination, so
    // the light swings out to one side and still ends exactly there. All points lie at depth 0.
    Tween::MoveBezier(object, {Vec3(from.x, from.y, 0), to + Vec3(bend.x, bend.y, 0), to, to}, flyTime)
        .SetDelay(delay)
        .OnComplete(this, std::move(onComplete));
    return flyTime + delay;
}

void LanternHandler::OnPowerEarned() {
    // After the end of the level the event is not raised, so the pet never takes up a booster that
    // can't be thrown.
    if (GameplayController::HasInstance() && GameplayController::Instance()->gameEnded)
        return;
    // The second hint comes with the first full bar. Clearing IsTutorialLevel keeps it from
    // returning with later ones, and IsTutorialActive marks it as open for OnFrame.
    if (IsTutorialLevel) {
        if (tutorialObjs.size() > 1) {
            PlaceHint(*tutorialObjs[1]);
            tutorialObjs[1]->SetActive(true);
        }
        IsTutorialLevel = false;
        IsTutorialActive = true;
        if (PopupCanvas::HasInstance())
            PopupCanvas::Instance()->CloseSettingPopUp();
    }
    ONPowerEarned.Raise();
}

void LanternHandler::FillPower() {
    if (!IsLanternActived()) {
        QelLog::Warn("Functionality Disabled From Server");
        return;
    }
    powerUIUpdater->FillPower();
}

void LanternHandler::SetDefault() {
    powerUIUpdater->_boostType = SelectedBoostType();
    powerUIUpdater->_chargeRequired = 1;
    powerUIUpdater->SetDefaults();
}

void LanternHandler::ShowPurchasePopUp() {
    purchaseUI->Show(powerUIUpdater->CurrentChargeValue(), powerUIUpdater->CurrentFillValue(), BoostType::None,
                     GetPetSkeletonDataAsset(_selectedPetIndex), GetBoostBubbleSprite(_selectedPetIndex));
}

void LanternHandler::ShowTutorial() {
    // Both conditions are needed: a player who replays the lantern's level after unlocking a later
    // one gets no lesson.
    IsTutorialLevel = UnlockManager::MaxLevelUnlocked() == LanternRules::LANTERN_LEVEL &&
                      GlobalData::Level == LanternRules::LANTERN_LEVEL;
    if (IsTutorialLevel && !tutorialObjs.empty()) {
        PlaceHint(*tutorialObjs[0]);
        tutorialObjs[0]->SetActive(true);
    }
}

void LanternHandler::PlaceHint(SceneObject& hint) const {
    const auto area = hint.Parent();
    // Without a pet or a measurable area the hint stays where its layout put it.
    if (!lanternPet || !area || !area->Rect() || !hint.Rect())
        return;
    const Rect room = area->Rect()->LocalRect();
    // The pet may still be on its way to its place beside the cannon.
    const SceneObject& pet = lanternPet->Owner();
    const auto stand = pet.Parent();
    const auto onPet = [&](Vec3 offset) {
        const Vec3 world = stand ? stand->LocalToWorld(lanternPet->finalPosition + offset) : pet.Position() + offset;
        return Vec2(area->WorldToLocal(world));
    };
    const Vec2 middle = onPet(PET_MIDDLE), top = onPet(PET_TOP);

    const Vec2 size = hint.Rect()->Size();
    const auto tail = hint.Find("Tail");
    const float below = tail && tail->Rect() ? tail->Rect()->Size().y : 0;
    // std::clamp needs its lower bound not above the upper, so the hint has to fit the room less
    // both margins. In a room from -360 to 360, a hint 500 wide over a pet at -300 stops at -94.
    const float x =
        std::clamp(middle.x, room.Min().x + HINT_MARGIN + size.x / 2, room.Max().x - HINT_MARGIN - size.x / 2);
    // The tail's height separates the bubble from the pet's head: with a tail of 40 and a bubble
    // 200 high, the centre lies 140 above the head.
    hint.SetLocalPosition({x, top.y + below + size.y / 2, 0});
    if (tail && tail->Rect()) {
        // The tail moves back towards the pet by as much as the bubble was held off, within the
        // corners. In the example above it would need -206 but stops at -180.
        const float reach = std::max(0.f, size.x / 2 - TAIL_MARGIN);
        tail->Rect()->SetAnchoredPosition(
            {std::clamp(middle.x - x, -reach, reach), tail->Rect()->AnchoredPosition().y});
    }

    // The hand comes from below the pet's side, and leans in as far as the screen's side asks.
    const auto hand = hint.Find("Hand");
    if (!hand)
        return;
    // The hand has to be in place before its corners are measured, since they are read in world
    // space.
    hand->SetPosition(area->LocalToWorld({middle, 0}));
    float right = room.Min().x;
    for (const auto& part : hand->GetComponentsInChildren<RectTransform>(Search::All))
        for (const Vec3& corner : part->WorldCorners())
            right = std::max(right, area->WorldToLocal(corner).x);
    // Only the right side is checked. If the furthest corner is at 380 and the limit at 344, the
    // hand moves 36 to the left.
    if (const float over = right - (room.Max().x - HINT_MARGIN); over > 0)
        hand->SetPosition(area->LocalToWorld({middle.x - over, middle.y, 0}));
}

void LanternHandler::FinishTutorial() {
    IsTutorialActive = false;
    for (const auto& hint : tutorialObjs)
        hint->SetActive(false);
}

void LanternHandler::SetLevelWinLossFactor() {
    // The streak is tested first, so a level with a streak and fewer than three plays gets 1.25,
    // not 1.5.
    if (LevelPlayerPrefs::GetStreakforLastLevels(10, GlobalData::Level))
        WinLossFactor = 1.25f;
    else if (LevelUpMonitor::Instance()->GetPlayCount(GlobalData::Level) < 3)
        WinLossFactor = 1.5f;
    else
        WinLossFactor = 1;
}

void LanternHandler::OnFrame() {
    // Releasing the pointer anywhere closes the first hint, not just on the hint itself.
    if (IsTutorialLevel && !tutorialObjs.empty() && tutorialObjs[0]->IsActiveSelf() && Input::PointerUp())
        tutorialObjs[0]->SetActive(false);
    // A bar filled by the level's last shot shows its hint just before the level ends; the pet can no longer be
    // tapped then, and the hint would stand over the win or lose menu.
    if (IsTutorialActive && GameplayController::HasInstance() && GameplayController::Instance()->gameEnded)
        FinishTutorial();
}

} // namespace zorbel
