#pragma once

#include "foundation/ui/text/QelText.h"

namespace zorbel {

class TemplateSpawner;

/// Shows the number of lives in the `QelText` beside it, and celebrates a gain.
class LifeCounter : public Component {
public:
    MaybeRef<TemplateSpawner> spawner;
    /// Follows the number with "/" and the cap.
    bool showTotal = false;
    FIELDS(spawner, showTotal)

    void Set();
    void LifeChanged();

private:
    void OnCreate() override;
    void OnEnable() override { Set(); }

    Ref<QelText> label;
    int currentLife = 0;
};

/// Shows how many lives the player can hold.
class MaxLifeCounter : public QelText {
    void OnEnable() override;
};

} // namespace zorbel
