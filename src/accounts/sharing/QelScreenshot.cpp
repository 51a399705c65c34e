/*
 * Reads the screen once a frame has ended and hands the picture on, either as a bordered texture
 * through an event or as a PNG file in the data folder. The capture methods only start a routine,
 * so the result arrives with ScreenCaptured or ScreenshotCompleted, and a listener must subscribe
 * beforehand. Both events are also raised when the screen could not be read.
 */
#include "accounts/sharing/QelScreenshot.h"

#include "foundation/QelLog.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <algorithm>
#include <stdexcept>

namespace zorbel {
namespace {

// Turns a failed read into nullopt so that the routines still reach their event; exceptions other
// than runtime_error pass through.
std::optional<Bitmap> ReadScreen() {
    try {
        return Screen::Capture();
    } catch (const std::runtime_error& error) {
        QelLog::Warn("The screen could not be read: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void QelScreenshot::OnDestroy() {
    // The events are static and outlive this object.
    ScreenCaptured.Clear();
    ScreenshotCompleted.Clear();
}

void QelScreenshot::CaptureScreen(int border) {
    CaptureScreenPixels({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, border);
}

void QelScreenshot::CaptureScreenPixels(Rect rect, int border) {
    QelLog::Dbg("Capturing Screen at: ({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
    StartRoutine(CaptureRoutine({rect, border}));
}

// A rectangle at (10, 20) of 100 by 50 with border 4 gives 108 by 58 pixels, and screen pixel (10,
// 20) lands at (4, 4).
Bitmap QelScreenshot::Framed(const Bitmap& screen, Rect rect, int border) {
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    Bitmap framed = Bitmap::Filled(width + 2 * border, height + 2 * border, Color(0, 0, 0, 1));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int fromX = static_cast<int>(rect.x) + x, fromY = static_cast<int>(rect.y) + y;
            // Parts of the rectangle that lie off the screen keep the black fill, so the picture
            // still has the size asked for.
            if (fromX < 0 || fromY < 0 || fromX >= screen.width || fromY >= screen.height)
                continue;
            Color pixel = screen.Pixel(fromX, fromY);
            pixel.a = 1;
            framed.SetPixel(border + x, border + y, pixel);
        }
    return framed;
}

Routine QelScreenshot::CaptureRoutine(CaptureScreenInfo info) {
    // The finished frame is the one that is read.
    co_await EndOfFrame();
    const auto screen = ReadScreen();
    const Texture texture = screen ? Texture(Framed(*screen, info.rect, info.border)) : Texture();
    ScreenCaptured.Raise(texture);
}

void QelScreenshot::Capture(const std::string& name) {
    fileName = name;
    StartRoutine(FileRoutine());
}

std::string QelScreenshot::getScreenShotFilePath() const {
    return (Paths::Data() / fileName).string();
}

Routine QelScreenshot::FileRoutine() {
    QelLog::Dbg("Writing a screenshot to {}", fileName);
    co_await EndOfFrame();
    // Held in a local, so the event names this path even if fileName changes during the wait
    // below.
    const std::string path = getScreenShotFilePath();
    if (Files::Exists(path))
        QelLog::Dbg("Deleting the file at: {}", path);
    if (const auto screen = ReadScreen())
        Files::Write(path, screen->EncodePng());
    co_await NextFrame();
    ScreenshotCompleted.Raise(path);
}

} // namespace zorbel
