#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Pays for social actions.
// TODO(rewards): the rewards.
class QelSocialRewarder : public QelSingleton<QelSocialRewarder> {};

} // namespace zorbel
