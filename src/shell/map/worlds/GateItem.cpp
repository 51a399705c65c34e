/*
 * A gate that is locked or being unlocked gets a wall when it learns its index. For one being
 * unlocked, the popup receives a function that starts the opening and gives back an action to run
 * at the end. The wall's animation then reports its mark, the stars fly, the gate switches itself
 * off and that action runs. `GateOpening` is a separate timed sequence that begins when its own
 * object starts.
 */
#include "shell/map/worlds/GateItem.h"

#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "presentation/animation/AnimationEventListener.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/effects/TemplateSpawner.h"
#include "presentation/effects/flights/ParticleAttractorLinear.h"
#include "presentation/themes/StarThemeButton.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/MapSpriteLoader.h"

namespace zorbel {

COMPONENT(GateItem);
COMPONENT(GateOpening);

namespace {

constexpr float PAUSE_BEFORE_OPENING = 1, STAR_FLIGHT_SECONDS = 2, SPARKS_DELAY = 2;
constexpr int WALL_HAS_OPENED = 1;

} // namespace

void GateItem::SetMyIndex(int index) {
    myIndex = index;
    // Any other gate is left as it is, without a wall.
    if (index == UnlockManager::GetFirstLockedGateRegion() || index == UnlockManager::GetUnlockingGateRegion())
        SetClosedGateWall();
}

void GateItem::SetClosedGateWall() {
    const auto wall = Instantiate<SceneObject>(MapSpriteLoader::Instance()->effects.gateWall, Owner());
    Owner().SetActive(true);
    wall->SetActive(true);
    WriteOnWall(*wall);
    if (UnlockManager::AmUnlocking(myIndex) && ShowAdPopup::HasInstance())
        onUnlock = ShowAdPopup::Instance()->SetUnlockingFunction(
            [gate = Ref(this), wall] { gate->StartRoutine(gate->OpenGateWall(wall)); });
}

void GateItem::WriteOnWall(SceneObject& wall) const {
    const auto label = wall.GetComponentInChildren<Label>();
    if (!label)
        return;
    // The index counts from 0: with a gate size of 20, index 2 gives level 60.
    const int lastLevel = (myIndex + 1) * UnlockManager::GATE_SIZE;
    const bool endsTheMap = lastLevel == GlobalData::MAX_LEVEL;
    const std::string text =
        endsTheMap ? TextStrings::Get(TextId::ID_COMING_SOON) : TextStrings::GetFmt(TextId::ID_WORLD_UNLOCK, lastLevel);
    label->rightToLeft = TextStrings::IsRTL();
    label->text = label->rightToLeft ? QelExtensions::ValidateRTL(text) : text;
    // Set in both cases, so the state saved in the prefab does not matter.
    wall.FindBelow("ComingSoon")->SetActive(endsTheMap);
}

Routine GateItem::OpenGateWall(Ref<SceneObject> wall) {
    // Listens before the animation is triggered, so that its mark cannot be missed.
    wall->GetComponentInChildren<AnimationEventListener>()->onAnimationEvent.AddOnce(this, &GateItem::OpenGate);
    co_await Seconds(PAUSE_BEFORE_OPENING);
    const auto animators = wall->GetComponentsInChildren<Animator>();
    // The order of the animators in the wall's prefab matters: the first takes the trigger, the
    // second is merely switched on. `at` throws if either is missing.
    animators.at(0)->SetTrigger("openGate");
    animators.at(1)->SetEnabled(true);
}

void GateItem::OpenGate(int animIndex) {
    if (animIndex == WALL_HAS_OPENED)
        StartRoutine(FinishOpening());
}

Routine GateItem::FinishOpening() {
    // `Search::All` is needed because the stars may still be inactive; they are switched on before
    // their flight starts.
    newRegionStars = GetComponentInChildren<ParticleAttractorLinear>(Search::All);
    newRegionStars->Owner().SetActive(true);
    if (const auto starButton = SceneObject::FindComponent<StarThemeButton>())
        newRegionStars->StartParticleAttractor(starButton->Owner());
    // Waits even when there is no star button to fly to, so the gate still finishes.
    co_await Seconds(STAR_FLIGHT_SECONDS);
    newRegionStars->Owner().SetActive(false);
    // Runs `OnDisable()`, which gives scrolling back before the action below. Nothing is awaited
    // after this, so the action follows at once.
    Owner().SetActive(false);
    // Emptied before the call, so the action runs at most once even if the mark comes again.
    if (const Action done = std::exchange(onUnlock, {}))
        done();
}

void GateItem::OnDisable() {
    // Only a gate with a wall is ever active, so streaming cannot switch scrolling on under a pop-up.
    TouchScroller::Enabled = true;
}

void GateOpening::OnStart() {
    // Holds the animation still until `Open()` switches it on.
    anim->SetEnabled(false);
    StartRoutine(Open());
}

// Counted from the start, the light comes at 2 s, the animation and its sound at 3.2 s, and the
// sparks at 5.2 s.
Routine GateOpening::Open() {
    co_await Seconds(OPEN_TIME);
    lightSpawner->Spawn();
    co_await Seconds(LIGHT_MAGIC_TIME);
    anim->SetEnabled(true);
    unlock->Play();
    co_await Seconds(SPARKS_DELAY);
    childSpawner->Spawn();
}

} // namespace zorbel
