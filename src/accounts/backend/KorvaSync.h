#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Keeps the highest unlocked level in the cloud.
// TODO(accounts): the dataset.
class KorvaSync : public QelSingleton<KorvaSync> {
public:
    static void LevelCompleted() {}
};

} // namespace zorbel
