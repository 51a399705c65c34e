/*
 * Builds what a bubble shows when its special value is CREATURE, choosing by game mode, and later
 * switches that part between its normal and highlighted skins. The helpers return a new copy
 * parented to the bubble, and InitializeRescueBirdBubble stores it in ShowingPart and gives it the
 * place and name of a reference part. ID must already hold the colour, since sprites, birds and
 * skins are looked up by ID - 1.
 */
#include "board/bubble/Bubble.h"
#include "board/creatures/CageBirdStyleController.h"
#include "board/creatures/CapturedBird.h"
#include "board/creatures/LevelCharacterManager.h"
#include "board/creatures/RescuableBubble.h"
#include "events/characters/IceCreamBubble.h"
#include "events/characters/IceCreamDavedHandler.h"
#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameplayController.h"
#include "play/scene/GamePlaySpriteLoader.h"

namespace zorbel {

namespace {

constexpr float TREAT_SCALE = 0.3f;
constexpr int TREAT_FISH = 6;
constexpr int DESSERT_COUNT = 3;
constexpr Vec3 HUT_POSITION{-0.016f, -0.935f, 0};

// The sprite and tint are set on the copy, so the template keeps its own look for the next bubble.
Ref<SceneObject> CopyShowing(Ref<SceneObject> part, Ref<SceneObject> bubble, const Sprite& sprite) {
    const auto copy = Instantiate(part, bubble);
    const auto display = copy->GetComponent<SpriteRenderer>();
    display->sprite = sprite;
    display->color = Color::White();
    return copy;
}

Ref<SceneObject> TrapBabyAnimal(Bubble& bubble, CharacterTheme parent) {
    // The path ends in the enumerator's own name, so renaming an enumerator changes which template
    // is loaded.
    const auto part =
        Instantiate(Resources::LoadTemplate(Bubble::TRAPPED_CHAR_PATH + std::string(EnumName(parent))), bubble.Owner());
    part->GetComponent<RescuableBubble>()->InitializeBubble(bubble.ID - 1);
    return part;
}

// The bird comes from the level's character manager by colour index, not from a resource path as
// in the other two Trap helpers.
Ref<SceneObject> TrapFlyingBird(Bubble& bubble) {
    const auto part = Instantiate(LevelCharacterManager::Instance()->GetBird(bubble.ID - 1), bubble.Owner());
    part->SetActive(true);
    part->GetComponent<CapturedFlyingBird>()->PlayCaptureAnim();
    return part;
}

Ref<SceneObject> TrapNewDaved(Bubble& bubble, bool attacker) {
    // The number in the path is the theme's enumerator value, not the bubble's ID. The attacker
    // has one template for all colours, and its colour reaches it only through the ID - 1 passed
    // below.
    const std::string look = attacker ? "AttackingBird" : std::to_string(static_cast<int>(bubble.GetTheme()));
    const auto part = Instantiate(Resources::LoadTemplate(Bubble::NEW_DAVED_PATH + ("Daved_" + look)), bubble.Owner());
    part->SetActive(true);
    part->GetComponent<CapturedNewDaved>()->PlayCaptureAnim(bubble.ID - 1);
    return part;
}

void FillWithScoop(SceneObject& part) {
    // Without a handler the first scoop is used. An index beyond the scoops makes at() throw,
    // which SetBubbleColor catches and logs.
    const int flavour = IceCreamDavedHandler::HasInstance() ? IceCreamDavedHandler::Instance()->GetScoopIndex() : 0;
    part.GetComponent<IceCreamBubble>()->SetScoop(GamePlaySpriteLoader::Instance()->iceCream.scoops.at(flavour));
}

bool HasNewAttacker() {
    return LevelCharacterManager::HasInstance() && LevelCharacterManager::Instance()->CanShowNewAttackingDaved;
}

} // namespace

// ID 1 gives yellow and ID 6 purple. An ID outside that range, such as 0 or 13, is logged and
// answered with pink, so callers get a usable theme either way.
RescueBirdTheme Bubble::GetTheme() const {
    using enum RescueBirdTheme;
    constexpr RescueBirdTheme THEMES[] = {FlyAway_Bird_Yellow, FlyAway_Bird_Pink, FlyAway_Bird_Green,
                                          FlyAway_Bird_Blue,   FlyAway_Bird_Red,  FlyAway_Bird_Purple};
    // The upper bound has to match the number of entries in THEMES, or the lookup runs past the
    // array.
    if (ID >= 1 && ID <= BubbleIds::COLOR_COUNT)
        return THEMES[ID - 1];
    QelLog::Error("Asking RescueBirdTheme for invalid bubble id: {}", ID);
    return FlyAway_Bird_Pink;
}

// The first matching branch wins, so the order of the tests matters: the new attacker, for
// instance, appears only if none of the modes tested above it applies.
void Bubble::InitializeRescueBirdBubble() {
    const auto controller = gameplayController();
    const GameMode mode = controller ? controller->gameMode : GameMode();
    // ShowKind compares ShowingPart's name with a template's to decide whether the part can stay,
    // so the name copied here affects later changes of look.
    const auto show = [this](Ref<SceneObject> part, Ref<SceneObject> reference) {
        ShowingPart = part;
        part->SetLocalPosition(reference->LocalPosition());
        part->name = reference->name;
    };
    const auto showSkeleton = [&](Ref<SceneObject> part) {
        show(part, TheRingSquirrel);
        // Makes Set_Highlight change the creature's skin instead of swapping a sprite.
        isSpineBubble = true;
    };

    if (mode.IsSnowManMode() && !GlobalData::IsHavingAnyLevelType()) {
        show(CopyShowing(snowManPartBubble, Owner(), BubbleSprite(ID - 1)), snowManPartBubble);
    } else if (controller && controller->levelType == LevelType::LeadTheButterfly) {
        show(CopyShowing(TheBubble, Owner(), BubbleSprite(ID - 1)), TheRingSquirrel);
        // From here on the bubble counts as a plain colour: it is highlighted with the normal
        // sprites and its burst can charge the lantern.
        special = BubbleSpecial::NONE;
    } else if (mode.IsPenguinTreatGameMode() || mode.IsNewDavedTreatGameMode()) {
        SetSpecialBubble(theRewardBubble, GamePlaySpriteLoader::Instance()->food.Fish.at(TREAT_FISH), TREAT_SCALE);
    } else if (mode.IsBabyRescueGameMode()) {
        showSkeleton(TrapBabyAnimal(*this, CharacterTheme::PlrCharacter_1));
    } else if (mode.IsRescueReindeerGameMode()) {
        showSkeleton(TrapBabyAnimal(*this, CharacterTheme::PlrCharacter_2));
    } else if (mode.IsSweetRushGameMode()) {
        // A single draw sets both the theme and the sprite, so the two agree.
        const int dessert = Random::Range(0, DESSERT_COUNT);
        FoodTheme = static_cast<zorbel::FoodTheme>(dessert);
        SetSpecialBubble(theRewardBubble, GamePlaySpriteLoader::Instance()->food.Desserts.at(dessert), TREAT_SCALE);
    } else if (mode.IsFlyAwayGameMode()) {
        showSkeleton(TrapFlyingBird(*this));
    } else if (mode.IsRescueNewDavedGameMode() || HasNewAttacker()) {
        showSkeleton(TrapNewDaved(*this, HasNewAttacker()));
    } else if (mode.IsIceCreamMode()) {
        show(CopyShowing(IceCreamPrefab, Owner(), BlankBubbleSprite(ID - 1)), TheRingSquirrel);
        // Works on ShowingPart, so it has to follow the call to show.
        FillWithScoop(*ShowingPart);
    } else {
        show(CopyShowing(TheRingSquirrel, Owner(), BlankBubbleSprite(ID - 1)), TheRingSquirrel);
        ShowingPart->GetComponent<CageBirdStyleController>()->InitializedCageBird(ID - 1);
    }
}

// The hut is kept in HutBubble, beside ShowingPart and not in its place.
void Bubble::InitilizeHutBird() {
    HutBubble = Instantiate(Resources::LoadTemplate("HutBubble"), Owner());
    HutBubble->SetLocalPosition(HUT_POSITION);
    HutBubble->SetLocalScale(1);
    HutBubble->name = "HutBubbleABCD";
}

// ShowingPart must exist; Set_Highlight checks that before it calls this. A part with neither
// component keeps its look.
void Bubble::SetCreatureHighlight(bool highlighted) {
    if (const auto bird = ShowingPart->GetComponent<CapturedBird>())
        highlighted ? bird->SetHighlightSkin(ID - 1) : bird->SetNormalSkin(ID - 1);
    else if (const auto animal = ShowingPart->GetComponent<RescuableBubble>())
        highlighted ? animal->HighlightBubble(ID - 1) : animal->SetNormalSkin(ID - 1);
}

} // namespace zorbel
