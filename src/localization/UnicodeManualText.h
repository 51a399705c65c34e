#pragma once

#include "foundation/ui/text/QelText.h"

#include <string>

namespace zorbel {

/// A label that shows now words and now figures, such as the life timer. Its caller says which, and sets the text again
/// after a change of language.
class UnicodeManualText : public QelText {
public:
    /// Shows a translated text.
    void SetUnicode(const std::string& val);
    /// Shows digits or a time, in the font that the label began with.
    void SetPlain(const std::string& val);

    bool isUnicode = false;

private:
    void OnCreate() override;
};

} // namespace zorbel
