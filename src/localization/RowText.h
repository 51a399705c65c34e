#pragma once

#include "foundation/ui/text/QelText.h"
#include "localization/RowName.h"
#include "localization/TextId.h"

#include <string>
#include <vector>

namespace zorbel {

/// A label whose text is composed from text rows, at creation and again on every change of language.
class RowText : public QelText {
public:
    bool autoSetText = true;
    std::string prepend;
    std::string append;
    FIELDS(autoSetText, prepend, append)

    void Refresh();
    /// A text set before the object is created stays until the language changes.
    void Set(const std::string& value);
    /// The first header row, with an error in the log, for a name that is no row's.
    TextId getRowId(const RowName& row) const;

protected:
    void OnCreate() override;

private:
    virtual std::string Compose() const = 0;

    bool hasSet = false;
};

/// Shows one row with `param` in its argument place. A row that counts takes the form of a `param` that is a number.
class FmtRowText : public RowText {
public:
    FmtRowText();

    RowName rowId;
    std::string param;
    FIELDS(rowId, param)

    TextId RowId() const { return getRowId(rowId); }

private:
    std::string Compose() const override;
};

/// Shows several rows, joined by a line break, a colon, both or nothing.
class MultiTagRowText : public RowText {
public:
    std::vector<RowName> rowIds;
    bool addNewLine = false;
    bool semiColon = false;
    FIELDS(rowIds, addNewLine, semiColon)

private:
    std::string Compose() const override;
};

} // namespace zorbel
