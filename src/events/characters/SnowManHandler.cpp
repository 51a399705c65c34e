/*
 * Builds the snowman of a snowman level and flies freed pieces to their places on him.
 * SnowManHandler makes a random look from its template and tells it how many pieces the level asks
 * for. A freed piece then passes from the handler's ActivatePart to the snowman's, which flies a
 * copy and reports the landing. The shuffle in OnEnable fixes which piece an index means, so it
 * has to come before Initilize and the first ActivatePart.
 */
#include "events/characters/SnowManHandler.h"

#include "board/creatures/CreatureFlight.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"

#include <string>

namespace zorbel {

COMPONENT(SnowMan);
COMPONENT(SnowManHandler);

namespace {

constexpr int FLYING_PIECE_ORDER = 26;
constexpr float PIECE_FLIGHT_SECONDS = 2, PIECE_WAIT_SECONDS = 1;

void ReportLanded() {
    if (GameplayAnimReporter::HasInstance())
        GameplayAnimReporter::Instance()->BirdLanded();
}

} // namespace

void SnowMan::OnEnable() {
    // Done on the first enabling only: a later shuffle would make an index name another piece than
    // the one Initilize prepared.
    if (!std::exchange(shuffled, true))
        for (int part = static_cast<int>(parts.size()) - 1; part > 0; --part)
            std::swap(parts[part], parts[Random::Range(0, part + 1)]);
    skeletoneAnimation->Initialize();
    PlayIdle();
}

void SnowMan::Initilize(int count) {
    partsToReveal = count;
    // With ten parts and a count of 4, parts 4 to 9 are shown filled. A count of zero or less
    // fills all of them, and one that reaches the number of parts fills none.
    for (int part = std::max(count, 0); part < static_cast<int>(parts.size()); ++part) {
        parts[part].Empty->SetActive(false);
        parts[part].Fill->SetActive(true);
    }
    // Removed first so that a second call does not leave two subscriptions.
    skeletoneAnimation->completed.Remove(this, &SnowMan::OnAnimationComplete);
    skeletoneAnimation->completed.Add(this, &SnowMan::OnAnimationComplete);
}

void SnowMan::ActivatePart(int index, Vec3 position) {
    if (index < 0 || index >= static_cast<int>(parts.size())) {
        ReportLanded();
        return;
    }
    const Parts& part = parts[index];
    const auto piece = Instantiate(part.Fill, part.Empty->Parent());
    const auto renderer = piece->GetComponent<SpriteRenderer>();
    if (renderer)
        renderer->sortingOrder = FLYING_PIECE_ORDER;
    piece->SetPosition(position);
    piece->SetLocalScale(part.Fill->LocalScale());
    piece->SetLocalRotation(NoRotation());
    skeletoneAnimation->SetAnimation(animations[2], false);
    piece->SetActive(true);

    // The Refs are copied because the flight ends about three seconds later, 1 waiting and 2
    // flying. The objects may be gone by then, hence the check on each.
    const Ref<SceneObject> empty = part.Empty, fill = part.Fill;
    const auto arrive = [piece, empty, fill] {
        if (piece)
            Destroy(piece);
        if (fill)
            fill->SetActive(true);
        if (empty)
            empty->SetActive(false);
        ReportLanded();
    };
    // The flight moves the renderer, so a piece without one is put in place at once.
    if (!renderer) {
        arrive();
        return;
    }
    const Vec2 bend = QelRandom::pickRandom(Vec2(-1, 0), Vec2(0, 1), Vec2(0, 0)) * Random::Range(0.5f, 1.2f);
    const Vec3 destination = part.Fill->Position();
    FlyMe(*renderer,
          {.destination = {destination.x, destination.y},
           .seconds = PIECE_FLIGHT_SECONDS,
           .delay = PIECE_WAIT_SECONDS,
           .bend = bend,
           .curve = animationcurve},
          arrive);
}

void SnowMan::FakeReveling() {
    if (counter >= static_cast<int>(parts.size())) {
        fakeReveling.Stop();
        QelRandom::getRandomBool() ? PlayWin() : PlayGameOver();
        return;
    }
    ActivatePart(counter++, Vec3(0, 0, 0));
}

void SnowMan::InvokeFakeReveling(float seconds) {
    fakeReveling = StartRoutine(RevealEvery(seconds));
}

// The first piece goes before the first wait. The loop has no end of its own: FakeReveling stops
// it once `counter` reaches the number of parts.
Routine SnowMan::RevealEvery(float seconds) {
    for (;;) {
        FakeReveling();
        co_await Seconds(seconds);
    }
}

void SnowMan::PlayWin() {
    complete = true;
    skeletoneAnimation->SetAnimation(animations[0], true);
}

void SnowMan::PlayGameOver() {
    skeletoneAnimation->SetAnimation(animations[1], true);
}

void SnowMan::PlayIdle() {
    skeletoneAnimation->SetAnimation(QelRandom::pickRandom(animations[5], animations[3], animations[4]), true);
}

// Win and GameOver match neither branch, so they go on looping, while a finished idle leads to a
// new random one.
void SnowMan::OnAnimationComplete(const std::string& name) {
    // Once he is whole, his hop for a piece ends in his dance.
    if (name == animations[2] && complete)
        skeletoneAnimation->SetAnimation(animations[0], true);
    else if (name == animations[2] || name == animations[3] || name == animations[4] || name == animations[5])
        PlayIdle();
}

void SnowManHandler::OnStart() {
    InitilizeSnowMan();
}

void SnowManHandler::InitilizeSnowMan() {
    if (GlobalData::IsHavingAnyLevelType() || !GlobalData::IsDecorateTheSnowManLevel()) {
        Destroy(Owner());
        return;
    }
    partsToReveal = GameplayController::HasInstance() ? GameplayController::Instance()->requiredSquirrel : 0;
    currentRevealed = revealCount = 0;
    const int look = Random::Range(1, availableSnowMan + 1);
    const auto made = Instantiate(Resources::LoadTemplate("SnowMan_" + std::to_string(look)), Owner());
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale(1);
    snowMan = made->GetComponentInChildren<SnowMan>();
    if (snowMan)
        snowMan->Initilize(partsToReveal);
}

void SnowManHandler::ActivatePart(Vec3 position) {
    ++revealCount;
    Instantiate(revealEffect, position);
    // PlayWin comes before the last flight so that `complete` is already set when the hop started
    // by ActivatePart ends. The hop replaces the dance for a moment, and OnAnimationComplete
    // brings it back.
    if (snowMan && revealCount == partsToReveal)
        snowMan->PlayWin();
    if (snowMan && currentRevealed <= partsToReveal)
        snowMan->ActivatePart(currentRevealed, position);
    ++currentRevealed;
}

void SnowManHandler::OnGameWon() {
    if (snowMan)
        snowMan->PlayWin();
}

void SnowManHandler::OnGameLoss() {
    if (snowMan)
        snowMan->PlayGameOver();
}

} // namespace zorbel
