/*
 * Dresses the loading screen for the current season, animates its bar and rotates its lines of
 * text. `OnCreate` refreshes the season, and `OnStart` then collects the texts, shows the first
 * and applies the look. The bar moves only while a caller runs `UpdateProgressBar`.
 */
#include "shell/startup/SeasonalUIHandler.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

constexpr TextId LINES[] = {TextId::ID_LOADING_TEXT1, TextId::ID_LOADING_TEXT2, TextId::ID_LOADING_TEXT3,
                            TextId::ID_LOADING_TEXT4, TextId::ID_LOADING_TEXT5, TextId::ID_LOADING_TEXT6,
                            TextId::ID_LOADING_TEXT7};

} // namespace

COMPONENT(SeasonalUIHandler);

ThemeCode SeasonalUIHandler::GetThemeCode() {
    return SeasonalPackManager::Instance()->season;
}

void SeasonalUIHandler::OnCreate() {
    SeasonalPackManager::Instance()->Refresh();
}

void SeasonalUIHandler::OnStart() {
    for (const TextId line : LINES)
        LoadingLines.push_back(TextStrings::Get(line));
    // The timer first fires after a full interval, so the first line is shown by hand. The lines
    // must be loaded before this, because the index is taken modulo their count.
    ChangeLoadingLine();
    CallRepeating(LoadingLineRefreshTime, LoadingLineRefreshTime, [this] { ChangeLoadingLine(); });
    ApplySeason();
}

void SeasonalUIHandler::ApplySeason() {
    // The season's code is the index into the list, and `at` throws if the list has no entry for
    // it.
    const SeasonalUI& look = seasonalUIs.at(static_cast<std::size_t>(GetThemeCode()));
    const std::string bundle = QelExtensions::GetBundleName(look.themeCode);
    const auto bundles = QelAssetBundleManager::Instance();
    background->sprite = bundles->GetSprite(look.preLoaderBGFileName, bundle);
    progressBarDecorator->sprite = bundles->GetSprite(look.loadingDecorator, bundle);
    title->Owner().SetActive(look.needTitle);
}

Routine SeasonalUIHandler::UpdateProgressBar(float duration, float value, float maxValue) {
    const Vec2 from = progressBarFill->SizeDelta();
    const Vec2 to{maxValue * value, from.y};
    const double start = Time::Scaled();
    // With a start of 100, a `maxValue` of 400 and a `value` of 0.5, the target is 200 and the
    // width halfway through is 150. A zero duration skips the loop, and with it the division, and
    // goes straight to the target.
    for (double elapsed = 0; elapsed < duration; elapsed = Time::Scaled() - start) {
        progressBarFill->SetSizeDelta(from + (to - from) * static_cast<float>(elapsed / duration));
        co_await NextFrame();
    }
    progressBarFill->SetSizeDelta(to);
}

void SeasonalUIHandler::ChangeLoadingLine() {
    // After the seventh of seven lines the index is 7, which wraps to 0 and triggers a new
    // shuffle.
    loadinglineIndex %= LoadingLines.size();
    if (loadinglineIndex == 0)
        QelExtensions::Shuffle(LoadingLines);
    const std::string& line = LoadingLines[loadinglineIndex++];
    LoadingLineText->Set(line.ends_with("...") ? line : line + "...");
}

} // namespace zorbel
