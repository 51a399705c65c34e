#pragma once

#include "events/SeasonalPackManager.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class QelText;
class RectTransform;

/// The loading screen's look in one season.
struct SeasonalUI {
    ThemeCode themeCode = ThemeCode::Regular;
    bool needTitle = false;
    std::string preLoaderBGFileName = "Enter Pre Loader BG Name";
    std::string loadingDecorator = "Enter loading Decorato File Name";
    FIELDS(themeCode, needTitle, preLoaderBGFileName, loadingDecorator)
};

/// The loading screen: the season's picture, a bar that the loader drives, and a line of text that keeps changing.
class SeasonalUIHandler : public Component {
public:
    /// One for each season, in the order of `ThemeCode`.
    std::vector<SeasonalUI> seasonalUIs;
    Ref<Image> background, title, progressBarDecorator;
    Ref<RectTransform> progressBarFill;
    Ref<QelText> LoadingLineText;
    float LoadingLineRefreshTime = 0.8f;
    FIELDS(seasonalUIs, background, title, progressBarDecorator, progressBarFill, LoadingLineText,
           LoadingLineRefreshTime)

    /// Takes the fill from its present width to `maxValue` times `value`.
    Routine UpdateProgressBar(float duration, float value, float maxValue);
    /// Each pass shows every line once, in a new order.
    void ChangeLoadingLine();
    static ThemeCode GetThemeCode();

private:
    void OnCreate() override;
    void OnStart() override;

    void ApplySeason();

    std::vector<std::string> LoadingLines;
    std::size_t loadinglineIndex = 0;
};

} // namespace zorbel
