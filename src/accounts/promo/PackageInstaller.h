#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Knows which store installed the game.
// TODO(accounts): asking the device.
class PackageInstaller : public QelSingleton<PackageInstaller> {};

} // namespace zorbel
