#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"

#include <string>

namespace zorbel {

/// Captures the finished frame, whole or in part, for the photo of a share.
class QelScreenshot : public QelSingleton<QelScreenshot> {
public:
    struct CaptureScreenInfo {
        /// In pixels, from the top left.
        Rect rect;
        /// Pixels added on every side.
        int border = 0;
    };

    /// The receiver owns the texture; it is empty when nothing could be read.
    static inline Event<const Texture&> ScreenCaptured;
    static inline Event<const std::string&> ScreenshotCompleted;

    std::string fileName;

    void CaptureScreen(int border);
    void CaptureScreenPixels(Rect rect, int border);
    /// Writes the next frame to a file under the name. Nothing calls it.
    void Capture(const std::string& name);
    std::string getScreenShotFilePath() const;

    /// The rectangle of the screen, framed by the border on every side, as a picture without transparency.
    static Bitmap Framed(const Bitmap& screen, Rect rect, int border);

protected:
    void OnDestroy() override;

private:
    Routine CaptureRoutine(CaptureScreenInfo info);
    Routine FileRoutine();
};

} // namespace zorbel
