/*
 * Turns a layout id into what a bubble shows, and later adjusts its highlight, sorting order and
 * effects. SetBubbleColor clears the old frost and flame, then BuildLook splits the id into ID and
 * special and hands over to ShowKind, ShowSpecial or ShowColorChanging. The result is kept in
 * ShowingPart, which the later methods read and which has to stay the bubble's first child.
 * Sprites come from BubbleHolder by index, and an index outside a table throws, which
 * SetBubbleColor catches and logs.
 */
#include "board/bubble/Bubble.h"

#include "board/bubble/BubbleHolder.h"
#include "board/bubble/RewardBubble.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Appearance.h"
#include "play/BonusLevel.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

namespace {

using namespace BubbleIds;

constexpr float ITEM_SCALE = 0.3f, PUZZLE_PART_SCALE = 0.25f, BONUS_COIN_SCALE = 0.22f;
constexpr float EFFECT_SCALE = 1.4f;
/// How far the face of a colour-changing bubble turns at each change, in degrees.
constexpr float COLOR_CHANGE_TURN = 25;

/// Where a bubble that is a single sprite stands in the table of normal sprites.
int SpriteIndexOf(int id) {
    // Colours sit at their id less one, so blue, 4, is at 3. The single-sprite kinds are packed
    // behind the colours, so iron, 13, is at 10 and needs a case.
    switch (id) {
    case IRON: return 10;
    case MAGIC: return 11;
    case BOMB: return 12;
    case MUSHROOM: return 14;
    case STONE: return 15;
    case ROWBOMB:
    case PARACHUTEBOMB: return 16;
    case SNAKE: return 17;
    // The only kind that would otherwise look like another: the stone.
    case THUNDER_VERTICAL: return 13;
    default: return id - 1;
    }
}

// Checks the range so that a bad id gives an exception instead of a read outside the table.
// SetBubbleColor catches it, but Set_Highlight and SetActiveRainbowEffect let it through to their
// callers.
Sprite Entry(const std::vector<Sprite>& table, int index) {
    if (index < 0 || index >= std::ssize(table))
        throw std::out_of_range(fmt::format("There is no bubble sprite {}. ", index));
    return table[index];
}

const auto& ItemSprites() {
    return SpriteLoader::Instance()->others;
}

// Leaves the node itself alone and orders what is below it. Each renderer puts its descendants one
// step higher: starting from -3, a renderer gets -3 and one nested in it -2. A node without a
// renderer passes the order on unchanged, and siblings share theirs.
void RecursivceOrder(const SceneObject& node, int order) {
    for (const SceneObject* child : node.ChildrenView()) {
        const auto display = child->GetComponent<Renderer>();
        if (display)
            display->sortingOrder = order;
        RecursivceOrder(*child, display ? order + 1 : order);
    }
}

} // namespace

Sprite Bubble::BubbleSprite(int index) {
    return Entry(BubbleHolder::Instance()->BubbleSprites(), index);
}

Sprite Bubble::BlankBubbleSprite(int index) {
    return Entry(BubbleHolder::Instance()->BlankBubbleSprites, index);
}

void Bubble::SetBubbleColor(int id, bool animateTouch, bool isCannon) {
    // The bubble keeps its present look and its ID.
    if (id == -1) {
        QelLog::Info("Ignoring Id -1");
        return;
    }
    // Colours 7 to 10 form groups but have no art, so they are logged and shown as colour 1.
    if (id > COLOR_COUNT && IsColor(id)) {
        QelLog::Error("{} :Bad Ids in: {}", id, GlobalData::Level);
        id = 1;
    }
    // The old frost is cleared before the new look is built, because ShowIced sets the flag again
    // for an iced bubble.
    if (isFreezed && Frosty)
        Frosty->SetActive(false);
    isFreezed = false;
    // Removes the flame that an earlier fireball look may have left.
    Destroy(ShowingPower);

    try {
        BuildLook(id, isCannon);
        if (animateTouch)
            AnimateTouch();
        SetPartVisible();
    } catch (const std::exception& failure) {
        // A failed look is logged and play goes on. BuildLook has set both ids by the time a
        // sprite is looked up, so the message shows the failing values, though the part may be
        // left half built.
        QelLog::Error("{}Orig Id = {} Id = {}", failure.what(), originalId, ID);
    }
}

// An id above 100 is a colour times 100 plus what it holds: 402 is colour 4 with a plus ball. An
// id such as 300 holds 0, matches none of the branches and leaves the shown part as it was.
void Bubble::BuildLook(int id, bool isCannon) {
    originalId = id;
    const bool holdsSomething = id > 100;
    ID = holdsSomething ? id / 100 : id;
    special = holdsSomething ? id % 100 : BubbleSpecial::NONE;
    if (ID == BubbleSpecial::COLOR_CHANGING && holdsSomething) {
        // A colour-changing id is laid out the other way round. 3004 splits into 30 and 4, and the
        // exchange makes ID 4 and special 30, so that ID is the colour as everywhere else.
        ID = std::exchange(special, BubbleSpecial::COLOR_CHANGING);
        ShowColorChanging();
    } else if (!holdsSomething) {
        ShowKind(isCannon);
    } else if (special != BubbleSpecial::NONE) {
        DestroyNow(ShowingPart);
        ShowSpecial();
    }
}

void Bubble::ShowKind(bool isCannon) {
    const auto partOf = [&]() -> Ref<SceneObject> {
        switch (ID) {
        case THUNDER: return thunderBallPrefab;
        // In the cannon a bomb is the ordinary bubble with the bomb's sprite, and on the board it
        // has a part of its own.
        case BOMB: return isCannon ? TheBubble : BombPrefab;
        case BIGBOMB: return BigBombPrefab;
        case ROTORBOMB: return RotorBombPrefab;
        case ROCKET_BUBBLE: return RocketBombPrefab;
        case METEOR_BUBBLE: return MeteorBombPrefab;
        case CIRCULAR_LEVEL_CENTER: return CircularLevelCenter;
        default: return TheBubble;
        }
    };
    const auto part = partOf();
    // A part whose name equals the template's is kept, and only its sprite is set anew below.
    if (!ShowingPart || ShowingPart->name != part->name) {
        Destroy(ShowingPart);
        SetSpecialBubble(part);
    }
    // The other templates bring their own art, so only the ordinary bubble is given a sprite.
    if (part == TheBubble)
        SetSpriteForBubble();
}

// Resets tint, sprite and visibility first, because a reused part may still be tinted by
// Set_Highlight or switched off by HideBubble.
void Bubble::SetSpriteForBubble() {
    const auto display = ShowingPart->GetComponent<SpriteRenderer>();
    display->color = Color::White();
    // The fireball, the big bird's parent and its child keep this empty sprite: the first shows a
    // flame, the second a hut and the third nothing.
    display->sprite = {};
    display->SetEnabled(true);
    if (ID == FIREBALL) {
        ShowingPower = AddEffect(fireballPowerupEffect);
        isMarkedOnFire = true;
    } else if (ID == BIG_BIRD_BUBBLE_PARENT) {
        display->sortingOrder = 5;
        InitilizeHutBird();
    } else if (ID < 1) {
        QelLog::Error("No bubble sprite set for id:{} ID :{} Special:{} at level:{}", originalId, ID, special,
                      GlobalData::Level);
    } else if (ID != BIG_BIRD_BUBBLE_CHILD) {
        display->sprite = BubbleSprite(SpriteIndexOf(ID));
    }
}

// Runs again at each change of colour. The part is created only if there is none, then gets the
// new blank sprite and a further turn of its marker.
void Bubble::ShowColorChanging() {
    if (!ShowingPart)
        SetSpecialBubble(TheChangingBubble);
    SetPartSprite(BlankBubbleSprite(ID - 1));
    if (const auto marker = ShowingPart->Child(0))
        marker->Rotate({0, 0, COLOR_CHANGE_TURN});
}

// BuildLook has already destroyed the old part, so each case has to create a new ShowingPart.
void Bubble::ShowSpecial() {
    using namespace BubbleSpecial;
    switch (special) {
    case CREATURE: return BonusLevel::startBonusLevel ? ShowBonusCoin() : InitializeRescueBirdBubble();
    case PLUS_BALL: return ShowBlankWith(plusBubble);
    case MINUS_BALL: return ShowBlankWith(minusBubble);
    case ICE: return ShowIced();
    case HEART: return ShowHeart();
    case EVENT_COIN: return ShowEventItem(ItemSprites().coinIcon, ITEM_SCALE);
    case EVENT_FOOD: return ShowEventItem(LiveOpsManager::Instance()->GetFrenzyFoodBubbleSprite(), ITEM_SCALE);
    case EVENT_PUZZLE_PART: {
        const auto events = LiveOpsManager::Instance();
        return ShowEventItem(events->GetPuzzlePartBubbleSprite(events->LiveEventsData.KeysCollected),
                             PUZZLE_PART_SCALE);
    }
    case EVENT_KEY:
    case GOLD_KEY: return SetSpecialBubble(theRewardBubble, ItemSprites().collectiableKeyGold, ITEM_SCALE);
    case SILVER_KEY: return SetSpecialBubble(theRewardBubble, ItemSprites().collectiableKeySilver, ITEM_SCALE);
    case BONUS_COIN: return SetSpecialBubble(theRewardBubble, ItemSprites().bonusLevelCoin, ITEM_SCALE);
    case BONUS_TIMER: return SetSpecialBubble(theRewardBubble, ItemSprites().bonusLevelTimer, ITEM_SCALE);
    // Without an item argument the reward bubble is given only its blank background.
    case EMPTY_REWARD: return SetSpecialBubble(theRewardBubble);
    default: return ShowInvalidSpecial();
    }
}

// Does not remove an earlier part; callers do that first, or the bubble would show both. The item
// and its scale are used only if the template has a RewardBubble, and are otherwise ignored.
void Bubble::SetSpecialBubble(Ref<SceneObject> part, const Sprite& item, float itemScale) {
    ShowingPart = Instantiate(part, Owner());
    // A trail may be there already, and the part must stay the first thing that the bubble shows.
    ShowingPart->SetAsFirstSibling();
    if (const auto reward = ShowingPart->GetComponent<RewardBubble>())
        reward->SetSprites(BlankBubbleSprite(ID - 1), item, itemScale);
}

void Bubble::SetPartSprite(const Sprite& sprite) {
    ShowingPart->GetComponent<SpriteRenderer>()->sprite = sprite;
}

// The template's first child carries the item, and the part itself carries the coloured
// background.
void Bubble::ShowBlankWith(const Sprite& item) {
    SetSpecialBubble(TheBlankBubble);
    SetPartSprite(BlankBubbleSprite(ID - 1));
    Appearance::SetSprite(*ShowingPart->Child(0), item);
}

void Bubble::ShowHeart() {
    constexpr float HEART_WIDTH = 104;
    const Sprite heart = ItemSprites().bubbleHeart;
    ShowBlankWith(heart);
    const auto item = ShowingPart->Child(0);
    item->GetComponent<Animator>()->SetEnabled(false);
    // Scales the heart to the same width whatever its art: a sprite 208 wide gets a scale of 0.5.
    // With no sprite there is no width to divide by, so the scale is left alone.
    if (heart)
        item->SetLocalScale(HEART_WIDTH / heart.Size().x);
}

void Bubble::ShowEventItem(const Sprite& item, float itemScale) {
    eventItemSprite = item;
    SetSpecialBubble(theRewardBubble, item, itemScale);
}

void Bubble::ShowBonusCoin() {
    ShowEventItem(ItemSprites().coinIcon, BONUS_COIN_SCALE);
    // Kinematic, so gravity does not pull the coin out of its bubble.
    ShowingPart->Child(0)->AddComponent<RigidBody>()->SetKinematic(true);
}

void Bubble::ShowIced() {
    SetSpecialBubble(TheBubble);
    SetPartSprite(BubbleSprite(ID - 1));
    // The frost is a child of the part, so it disappears along with it when the part is destroyed.
    Frosty = Instantiate(FrostyPrefab, ShowingPart);
    Frosty->SetLocalScale(1.02f);
    Frosty->SetLocalPosition({-0.002f, 0.004f, -0.45f});
    isFreezed = true;
}

// An unknown special is logged and drawn as a plain bubble of its colour, so the place on the
// board is not empty. The special value itself is kept.
void Bubble::ShowInvalidSpecial() {
    QelLog::Error("Invalid special id: {} at level :{}", special, GlobalData::Level);
    SetSpecialBubble(TheBubble);
    if (ID >= 1)
        SetPartSprite(BubbleSprite(ID - 1));
    else
        QelLog::Error("No special bubble sprite set for id:{}ID :{} Special:{} at level:{}", originalId, ID, special,
                      GlobalData::Level);
}

// Puts a copy at the bubble's centre at the common effect scale and returns it, so the caller can
// move, rescale or animate it.
Ref<SceneObject> Bubble::AddEffect(Ref<SceneObject> effect) {
    const auto copy = Instantiate(effect, Owner());
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(EFFECT_SCALE);
    return copy;
}

void Bubble::SetActiveRainbowEffect(int color) {
    if (ShowingPart)
        ShowingPart->SetActive(false);
    // Colours 1 to 6 show their own sprite, and higher ids show the magic bubble's. A color of 0
    // gives index -1 and throws.
    const int index = color <= COLOR_COUNT ? color - 1 : SpriteIndexOf(MAGIC);
    Appearance::SetSprite(*AddEffect(rainbowBubble)->Child(2), BubbleSprite(index));
    dieDelay = 1.25f;
}

void Bubble::AnimateTouch() {
    const auto animator = ShowingPart ? ShowingPart->GetComponent<Animator>() : nullptr;
    if (!animator)
        return;
    animator->SetEnabled(true);
    // Some animators have a Touched state, which is restarted so that quick touches play from the
    // beginning; the others are started by a trigger.
    if (animator->HasState("Touched"))
        animator->Restart("Touched");
    else
        animator->SetTrigger("Touch");
}

void Bubble::SetPartVisible() {
    if (ShowingPart)
        ShowingPart->SetLocalScale(1);
}

// Bubbles of the given colour are lit and the others are tinted with the backlight colour. Color 0
// ends the highlight: every renderer turns white and no coloured bubble counts as lit.
void Bubble::Set_Highlight(int color) {
    if (!ShowingPart)
        return;
    const auto holder = BubbleHolder::Instance();
    const bool lit = color == ID;
    for (const auto& display : GetComponentsInChildren<Renderer>())
        Appearance::SetColor(display->Owner(), lit || color == 0 ? Color::White() : holder->BACKLIGHT_COLOR);
    if (ID < 1 || ID > COLOR_COUNT)
        return;

    // Ice counts as not blank because ShowIced draws the normal sprite under the frost.
    const bool isBlank = special != BubbleSpecial::NONE && special != BubbleSpecial::ICE;
    if (isBlank && isSpineBubble && gameplayController()) {
        // Finds the first sprite renderer among the children, which is why ShowingPart is kept as
        // the first sibling.
        SetCreatureHighlight(lit);
    } else if (const auto display = GetComponentInChildren<SpriteRenderer>()) {
        // The highlight table holds six normal sprites and then six blank ones, so a blank bubble
        // of colour 4 uses index 3 + 6 = 9.
        if (lit)
            display->sprite = Entry(holder->BubbleHighlightSprites, ID - 1 + (isBlank ? COLOR_COUNT : 0));
        else
            display->sprite = isBlank ? BlankBubbleSprite(ID - 1) : BubbleSprite(ID - 1);
    }
}

// Gives all renderers the same order, whereas SetSortingOrder raises nested ones step by step.
void Bubble::UpdateRenderingOrder(int order) {
    for (const auto& display : GetComponentsInChildren<Renderer>())
        display->sortingOrder = order;
}

void Bubble::SetSortingOrder(int order) {
    // A rotor may be in the air, over the board.
    if (ID != ROTORBOMB)
        RecursivceOrder(Owner(), order);
}

void Bubble::HideBubble() {
    constexpr float SINK = 0.4f, HIDDEN_SCALE = 0.25f, SECONDS = 0.1f;
    // Without a level-up the bubble sinks by 0.4 and shrinks to a quarter within a tenth of a
    // second. During one, only a coloured bubble's own sprite is switched off, and
    // SetSpriteForBubble switches it on again.
    if (!LevelSelectController::UsingLevelUp) {
        moveTo({0, Owner().Position().y - SINK, 0}, SECONDS);
        scaleTo(HIDDEN_SCALE, SECONDS);
    } else if (ID >= 1 && ID <= COLOR_COUNT && ShowingPart) {
        ShowingPart->GetComponent<SpriteRenderer>()->SetEnabled(false);
    }
}

} // namespace zorbel
