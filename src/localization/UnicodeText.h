#pragma once

#include "foundation/ui/text/QelText.h"

namespace zorbel {

/// A label that is refreshed when it is created and whenever the language changes.
class UnicodeText : public QelText {
public:
    virtual void Refresh();

protected:
    void OnCreate() override;
};

} // namespace zorbel
