#pragma once

#include "foundation/ui/text/QelText.h"

namespace zorbel {

/// A label that cuts a player's name to fit a name plate.
class TruncateName : public QelText {
public:
    static constexpr int MAX_WIDTH = 8;

    void Refresh();
    void SetText(const std::string& name);

protected:
    void OnEnable() override { Refresh(); }
};

} // namespace zorbel
