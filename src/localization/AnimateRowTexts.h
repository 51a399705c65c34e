#pragma once

#include "foundation/ui/text/QelText.h"
#include "localization/TextId.h"

#include <string>
#include <vector>

namespace zorbel {

/// Types out its rows one after another, holding and then erasing each, for as long as it is enabled.
class AnimateRowTexts : public QelText {
public:
    std::vector<TextId> rowIds;
    bool startRandomIndex = false;
    FIELDS(rowIds, startRandomIndex)

    /// Types the selected row.
    void Set();
    /// Erases the text and goes on to the next row.
    void Clear();
    void TweenLength(const std::string& value, int to, float time, Action onComplete);

private:
    void OnEnable() override;
    void OnDisable() override;

    int selectedIndex = 0;
};

} // namespace zorbel
