/*
 * Mirrors the state of GameServices on screen. OnCreate registers a presenter, and the service
 * then drives everything through Present, which picks the sign-in panel or the list and lets Fill
 * rebuild the rows. The buttons only send answers back to the service and leave the objects on
 * screen alone. The row object is a hidden template from which AddRow makes each line, so it has
 * to outlive every refill.
 */
#include "accounts/gameservices/GameServicesSheet.h"

#include "foundation/ui/text/QelText.h"
#include "platform/device/Device.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/ServiceWords.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zorbel {

COMPONENT(GameServicesSheet);

namespace {

using State = GameServices::AchievementState;

// The pattern is looked up at run time, hence fmt::runtime, and the compiler cannot check it. It
// may use at most the two values given here, since fmt throws on a field without an argument.
std::string ScoreText(const std::optional<GameServices::Score>& score) {
    return score ? fmt::format(fmt::runtime(ServiceWords::Get("Your best: {}, rank {}")), score->value, score->rank)
                 : ServiceWords::Get("No score posted yet");
}

} // namespace

void GameServicesSheet::OnCreate() {
    sheet->SetActive(false);
    // The template stays off for good; only its copies are shown.
    row->SetActive(false);
    // The service keeps this callback, so it holds a Ref and tests it before use instead of
    // relying on a bare this.
    GameServices::Get().SetSheetPresenter([self = Ref<GameServicesSheet>(this)](const auto& shown) {
        if (self)
            self->Present(shown);
    });
}

void GameServicesSheet::OnDestroy() {
    // An empty presenter takes the place of the one from OnCreate, so the service no longer holds
    // a callback into this component.
    GameServices::Get().SetSheetPresenter({});
}

// No value means that nothing is open, and then only the outer sheet is switched off. Otherwise
// exactly one of signIn and list is on, and only the list needs filling.
void GameServicesSheet::Present(const std::optional<GameServices::Sheet>& shown) {
    sheet->SetActive(shown.has_value());
    if (!shown)
        return;
    const bool signingIn = shown->screen == GameServices::Screen::SignIn;
    signIn->SetActive(signingIn);
    list->SetActive(!signingIn);
    if (signingIn)
        playerName->Set(shown->playerName);
    else
        Fill(*shown);
}

void GameServicesSheet::Fill(const GameServices::Sheet& shown) {
    // Runs backwards so that a removal does not shift the children still to be visited. With the
    // template at 0 and rows at 1 and 2, going upwards would remove 1, move the last row down to 1
    // and miss it. The template is spared because AddRow copies it.
    for (int index = content->ChildCount() - 1; index >= 0; --index)
        if (const Ref<SceneObject> child = content->Child(index); child != row)
            DestroyNow(child);
    const GameServices& services = GameServices::Get();
    switch (shown.screen) {
    case GameServices::Screen::Achievements: {
        const auto achievements = services.Achievements();
        const auto unlocked = std::ranges::count(achievements, State::UNLOCKED, &GameServices::Achievement::state);
        title->Set(fmt::format(fmt::runtime(ServiceWords::Get("Achievements: {} of {} unlocked")), unlocked,
                               achievements.size()));
        for (const GameServices::Achievement& achievement : achievements) {
            // A hidden achievement gives away neither name nor description, yet it still counts in
            // the total of the title.
            if (achievement.state == State::HIDDEN) {
                AddRow(ServiceWords::Get("Hidden achievement"), ServiceWords::Get("Keep playing to reveal it."),
                       ServiceWords::Get("Hidden"));
                continue;
            }
            std::string state = ServiceWords::Get(achievement.state == State::UNLOCKED ? "Unlocked" : "Locked");
            // Steps replace "Locked" only while the achievement is open: 3 steps of 10 read "3 of
            // 10", and once unlocked the word "Unlocked" stays.
            if (achievement.incremental && achievement.state != State::UNLOCKED)
                state = fmt::format(fmt::runtime(ServiceWords::Get("{} of {}")), achievement.currentSteps,
                                    achievement.totalSteps);
            AddRow(achievement.name, achievement.description, state, achievement.state == State::UNLOCKED);
        }
        break;
    }
    case GameServices::Screen::Leaderboard: {
        const auto boards = services.Leaderboards();
        const auto board = std::ranges::find(boards, shown.leaderboardId, &GameServices::Leaderboard::id);
        // An unknown id gets a row that says so, and the break keeps the end iterator from being
        // dereferenced below.
        if (board == boards.end()) {
            title->Set(ServiceWords::Get("Leaderboard"));
            AddRow(ServiceWords::Get("This leaderboard is not known"),
                   ServiceWords::Get("The game asked for one that the service does not hold."), "");
            break;
        }
        title->Set(board->name);
        const auto account = services.SignedInAccount();
        // The board shows a single row, the player's own. With a posted score of rank 4 the state
        // reads "#4" in the winning colour; without one it is blank and grey.
        const Ref<SceneObject> entry = AddRow(
            account ? account->displayName : ServiceWords::Get("You"), ScoreText(board->playerScore),
            board->playerScore ? fmt::format("#{}", board->playerScore->rank) : "", board->playerScore.has_value());
        if (const auto picture = services.SignedInPicture()) {
            const Ref<SceneObject> frame = entry->Find("Picture");
            frame->GetComponent<RawImage>()->texture = Texture(*picture);
            frame->SetActive(true);
            // The shift is added to the position that the copy took from the template. It does not
            // pile up, because each Fill starts from fresh copies.
            for (const char* text : {"Name", "Detail"}) {
                const Ref<RectTransform> place = entry->Find(text)->Rect();
                // Beside the picture, which stands at the start of the line: on the right where the service reads from
                // it.
                place->SetAnchoredPosition(place->AnchoredPosition() +
                                           Vec2{Device::WritesRightToLeft() ? -130.f : 130.f, 0});
            }
        }
        break;
    }
    case GameServices::Screen::AllLeaderboards:
        title->Set(ServiceWords::Get("Leaderboards"));
        for (const GameServices::Leaderboard& board : services.Leaderboards())
            AddRow(board.name, ScoreText(board.playerScore), "");
        break;
    // Present handles the sign-in itself and does not call Fill for it.
    case GameServices::Screen::SignIn: break;
    }
}

Ref<SceneObject> GameServicesSheet::AddRow(const std::string& name, const std::string& detail, const std::string& state,
                                           bool won) {
    const Ref<SceneObject> copy = Instantiate(row, content);
    // The template was switched off in OnCreate, so the copy has to be switched on. The names
    // looked up below must match the template's children.
    copy->SetActive(true);
    copy->Find("Name")->GetComponent<QelText>()->Set(name);
    copy->Find("Detail")->GetComponent<QelText>()->Set(detail);
    const Ref<QelText> stateText = copy->Find("State")->GetComponent<QelText>();
    stateText->Set(state);
    // Only what is won stands out.
    stateText->SetColor(won ? Color::FromHex(0x1e8e3e) : Color::FromHex(0x80868b));
    return copy;
}

void GameServicesSheet::SignIn() {
    GameServices::Get().AnswerSignIn(true);
}

void GameServicesSheet::Cancel() {
    GameServices::Get().AnswerSignIn(false);
}

// Only tells the service; the sheet goes off when Present is called without a value.
void GameServicesSheet::Close() {
    GameServices::Get().CloseSheet();
}

} // namespace zorbel
