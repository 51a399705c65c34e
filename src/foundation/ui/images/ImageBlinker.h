#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/images/QelImage.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// Shows its sprites in turn, in real time.
class ImageBlinker : public QelImage, public IUpdate {
public:
    std::vector<Sprite> images;
    float blinkTime = 0.5f;
    FIELDS(images, blinkTime)

    void UpdateBlinkTime(float seconds);
    void CopyFrom(const ImageBlinker& other);
    /// Moves on to the next sprite without showing it, and gives its index.
    int IncrementCount();

    void QelUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override { FreeSeat(); }
    void OnDestroy() override { FreeSeat(); }

private:
    void FreeSeat();

    int count = 0;
    std::optional<int> updateId;
};

/// A blinker that loads its sprites when it starts: all those whose names begin with `folderPath`.
class ResourceImageBlinker : public ImageBlinker {
public:
    std::string folderPath;
    FIELDS(folderPath)

    /// Does nothing once there are sprites.
    void Initialize();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    bool isStarted = false;
};

} // namespace zorbel
