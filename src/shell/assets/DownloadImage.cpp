#include "shell/assets/DownloadImage.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/utility/Uri.h"
#include "platform/core/Clock.h"
#include "platform/net/Background.h"
#include "platform/net/Http.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/FileAge.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"

#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zorbel {
namespace {

constexpr const char* LAST_CLEAN_KEY = "LastClean";
constexpr int CLEAN_AFTER_DAYS = 15;
constexpr int FRESH_FOR_HOURS = 120;
constexpr int PLACEHOLDER_WIDTH = 15;
constexpr double MAX_QUEUE_SECONDS = 10;
constexpr float TIMEOUT_SECONDS = 15;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

std::filesystem::path CacheFolder() {
    return Paths::Data() / "img";
}

std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

/// Leaves no separator and no leading dot, so the name cannot lead out of its folder.
std::string EscapeFileName(std::string_view text) {
    std::string name;
    for (const unsigned char byte : text) {
        const bool plain = std::isalnum(byte) || byte == '-' || byte == '_' || (byte == '.' && !name.empty());
        name += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return name;
}

/// The picture as its file keeps it: a PNG as it came, any other kind encoded as one, which takes far longer than
/// decoding it.
std::string AsPng(const std::string& body, const Bitmap& picture) {
    return body.starts_with(PNG_SIGNATURE) ? body : picture.EncodePng();
}

/// What the work on a picture away from the main thread brings back: its texture, none if its bytes are no picture,
/// and, when it was asked for, what its file is to keep.
struct Decoded {
    Texture texture;
    std::string file;
};
using DecodedSlot = std::shared_ptr<std::optional<Decoded>>;

/// Reads a picture's bytes and decodes them on a thread of its own, for a large one takes a frame or several, and for
/// a real picture makes the bytes of its file when `forFile`. The slot is filled in a later frame.
DecodedSlot DecodeAside(std::function<std::string()> read, bool forFile) {
    auto slot = std::make_shared<std::optional<Decoded>>();
    RunAside([slot, read = std::move(read), forFile]() -> Action {
        Decoded decoded;
        const std::string bytes = read();
        if (const auto picture = Bitmap::Decode(bytes)) {
            decoded.texture = Texture(*picture);
            if (forFile && DownloadImage::IsValidTex2D(decoded.texture))
                decoded.file = AsPng(bytes, *picture);
        }
        return [slot, decoded = std::move(decoded)] { *slot = decoded; };
    });
    return slot;
}

bool IsFresh(const std::filesystem::path& file) {
    const auto age = FileAge(file);
    return age && age->TotalHours() < FRESH_FOR_HOURS;
}

} // namespace

COMPONENT(DownloadImage);

void DownloadImage::OnStart() {
    if (!Prefs::HasKey(LAST_CLEAN_KEY))
        QelPlayerPrefs::SetDate(LAST_CLEAN_KEY, Clock::UtcNow());
    else if ((Clock::UtcNow() - QelPlayerPrefs::GetDate(LAST_CLEAN_KEY)).TotalDays() > CLEAN_AFTER_DAYS)
        Clear();
    // Should this fail, each write says so.
    std::error_code ignored;
    std::filesystem::create_directories(CacheFolder(), ignored);
}

void DownloadImage::Clear() {
    if (Files::Exists(CacheFolder())) {
        QelLog::Warn("Deleting: {}", CacheFolder().string());
        Files::Remove(CacheFolder());
    }
    QelPlayerPrefs::SetDate(LAST_CLEAN_KEY, Clock::UtcNow());
}

bool DownloadImage::IsValidTex2D(const Texture& texture) {
    return texture && texture.Width() > PLACEHOLDER_WIDTH;
}

std::string DownloadImage::GetCleanedUrl(const std::string& url) {
    try {
        const Uri address = Uri::Parse(url);
        return EscapeFileName(address.authority + WithoutQuery(address.pathAndQuery));
    } catch (const std::invalid_argument& error) {
        // The parser's message quotes the address too; neither names its query, which may carry a token.
        QelLog::Error("Invalid Url: [{}]:{}", WithoutQuery(url), WithoutQuery(error.what()));
        return EscapeFileName(url);
    }
}

std::filesystem::path DownloadImage::GetPersistentFilePath(const std::string& url) {
    return CacheFolder() / GetCleanedUrl(url);
}

void DownloadImage::Download(const std::string& url, Callback downloaded, bool memory) {
    if (url.empty() || !downloaded) {
        QelLog::Error("DownloadImageInternal- Download: url is empty");
        if (downloaded)
            downloaded({});
    } else if (const auto kept = memCache.find(url); kept != memCache.end()) {
        downloaded(kept->second);
    } else {
        StartRoutine(Fetch(url, std::move(downloaded), memory));
    }
}

void DownloadImage::DownloadValid(const std::string& url, Callback downloaded, bool memory) {
    const auto filter = [url, downloaded = std::move(downloaded)](const Texture& texture) {
        if (IsValidTex2D(texture))
            downloaded(texture);
        else if (texture)
            QelLog::Warn("Invalid photo downloaded: {}", url);
    };
    Download(url, filter, memory);
}

Routine DownloadImage::Fetch(std::string url, Callback downloaded, bool memory) {
    bool answered = false;
    co_await ReadFromCache(url, downloaded, memory, answered);
    if (answered)
        co_return;
    QelLog::Dbg("Downloading image file  at: {}", url);
    const bool queued = isDownloading;
    const double patience = Time::Real() + MAX_QUEUE_SECONDS;
    co_await While([patience] { return isDownloading && Time::Real() < patience; });
    // The request ahead may have been for the same picture.
    if (queued) {
        co_await ReadFromCache(url, downloaded, memory, answered);
        if (answered)
            co_return;
    }

    const auto request = HttpRequest::Get(url, TIMEOUT_SECONDS);
    isDownloading = true;
    co_await Until([request] { return request->IsDone(); });
    isDownloading = false;

    if (!request->Succeeded()) {
        if (!request->IsNetworkError())
            QelLog::Error("{} Failed to download image: {}", WithoutQuery(url), request->Error());
        downloaded({});
        co_return;
    }
    const DecodedSlot decoded = DecodeAside([body = request->Body()] { return body; }, true);
    co_await Until([decoded] { return decoded->has_value(); });
    const Texture texture = (*decoded)->texture;
    if (!IsValidTex2D(texture)) {
        downloaded({});
        co_return;
    }
    if (memory)
        AddToMemory(url, texture);
    if (const auto file = GetPersistentFilePath(url); !Files::Write(file, (*decoded)->file))
        QelLog::Warn("Error when image caching: cannot write {}", file.string());
    downloaded(texture);
}

Routine DownloadImage::ReadFromCache(std::string url, Callback downloaded, bool memory, bool& answered) {
    if (const auto kept = memCache.find(url); kept != memCache.end()) {
        downloaded(kept->second);
        answered = true;
        co_return;
    }
    const auto file = GetPersistentFilePath(url);
    if (!Files::Exists(file))
        co_return;
    const bool fresh = IsFresh(file);
    const DecodedSlot decoded = DecodeAside([file] { return Files::Read(file).value_or(""); }, false);
    co_await Until([decoded] { return decoded->has_value(); });
    const Texture texture = (*decoded)->texture;
    if (!texture) {
        QelLog::Warn("Error when image caching: cannot read {}", file.string());
        co_return;
    }
    if (!IsValidTex2D(texture))
        co_return;
    if (memory)
        AddToMemory(url, texture);
    downloaded(texture);
    answered = fresh;
}

void DownloadImage::AddToMemory(const std::string& url, const Texture& texture) {
    memCache[url] = texture;
}

} // namespace zorbel
