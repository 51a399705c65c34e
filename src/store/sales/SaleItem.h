#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace zorbel {

class QelText;

/// The percentage badge that hangs from a coin tile during a sale, counting up to its value.
class SaleItem : public Component {
public:
    MaybeRef<QelText> text;
    FIELDS(text)

    void SetSale(int value);
    /// How long the count from one value to the other takes.
    static float GetTime(int start, int value);

private:
    bool CheckVisibility(int value) const;
    void SetTextVal(float value);

    std::optional<int> tweenId;
    int currentValue = 0;
};

} // namespace zorbel
