#pragma once

#include "localization/RowName.h"
#include "localization/UnicodeText.h"

#include <optional>
#include <string>

namespace zorbel {

/// A label that shows a text row in the player's language: `G2UText: {rowId: ID_PLAY}`. With no `rowId` at all it
/// leaves the text to others, so that a style can carry one for those of its users who name a row.
class G2UText : public UnicodeText {
public:
    bool autoSetText = true;
    std::optional<RowName> rowId;
    std::string prepend;
    std::string append;
    FIELDS(autoSetText, rowId, prepend, append)

    void Refresh() override;
    void Set(const std::string& value);
};

} // namespace zorbel
