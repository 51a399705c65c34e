/*
 * Steps through a list of sprites on a seat held at `QelUpdateManager`. Enabling takes the seat,
 * and disabling or destroying frees it. The resource variant differs only in filling the list from
 * a folder.
 */
#include "foundation/ui/images/ImageBlinker.h"

#include "foundation/loop/QelUpdateManager.h"

namespace zorbel {

COMPONENT(ImageBlinker);
COMPONENT(ResourceImageBlinker);

void ImageBlinker::OnEnable() {
    count = 0;
    UpdateBlinkTime(blinkTime);
}

void ImageBlinker::UpdateBlinkTime(float seconds) {
    blinkTime = seconds;
    // Frees the former seat first, or the blinker would be updated by both.
    FreeSeat();
    updateId = QelUpdateManager::Register(this, blinkTime, true);
}

void ImageBlinker::CopyFrom(const ImageBlinker& other) {
    images = other.images;
    UpdateBlinkTime(other.blinkTime);
}

int ImageBlinker::IncrementCount() {
    // Wraps round: with three sprites, 0 is followed by 1, 2 and 0 again.
    count = images.empty() ? 0 : (count + 1) % static_cast<int>(images.size());
    return count;
}

void ImageBlinker::QelUpdate() {
    if (!images.empty())
        Set(images[IncrementCount()]);
}

void ImageBlinker::FreeSeat() {
    updateId = QelUpdateManager::DeRegister(updateId);
}

void ResourceImageBlinker::Initialize() {
    if (images.empty() && !folderPath.empty())
        images = Sprite::FindAll(folderPath);
}

void ResourceImageBlinker::OnEnable() {
    ImageBlinker::OnEnable();
    // Before the start this is left to `OnStart`; later enables try again if the list is still
    // empty.
    if (isStarted)
        Initialize();
}

void ResourceImageBlinker::OnStart() {
    isStarted = true;
    Initialize();
}

} // namespace zorbel
