#pragma once

namespace zorbel {

/// Keeps the highest unlocked level in the cloud.
// TODO(accounts): the dataset.
class KorvaSync {
public:
    static void LevelCompleted() {}
};

} // namespace zorbel
