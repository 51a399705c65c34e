#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the feeding frenzy's stages and its chest.
// TODO(events): the pop-up and its template.
class FeedFrenzyInfoPopUp : public Component {
public:
    void Show() {}
};

} // namespace zorbel
