#include "shell/assets/DownloadImage.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/utility/Uri.h"
#include "platform/core/Clock.h"
#include "platform/net/Http.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/FileAge.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"

#include <cctype>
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
    } else if (!TryReadFromCache(url, downloaded, memory)) {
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
    QelLog::Dbg("Downloading image file  at: {}", url);
    const bool queued = isDownloading;
    const double patience = Time::Real() + MAX_QUEUE_SECONDS;
    co_await While([patience] { return isDownloading && Time::Real() < patience; });
    // The request ahead may have been for the same picture.
    if (queued && TryReadFromCache(url, downloaded, memory))
        co_return;

    const auto request = HttpRequest::Get(url, TIMEOUT_SECONDS);
    isDownloading = true;
    co_await Until([request] { return request->IsDone(); });
    isDownloading = false;

    const auto picture = request->Succeeded() ? Bitmap::Decode(request->Body()) : std::nullopt;
    if (!request->Succeeded() && !request->IsNetworkError())
        QelLog::Error("{} Failed to download image: {}", WithoutQuery(url), request->Error());
    const Texture texture = picture ? Texture(*picture) : Texture();
    if (!IsValidTex2D(texture)) {
        downloaded({});
        co_return;
    }
    if (memory)
        AddToMemory(url, texture);
    if (const auto file = GetPersistentFilePath(url); !Files::Write(file, AsPng(request->Body(), *picture)))
        QelLog::Warn("Error when image caching: cannot write {}", file.string());
    downloaded(texture);
}

bool DownloadImage::TryReadFromCache(const std::string& url, const Callback& downloaded, bool memory) {
    if (const auto kept = memCache.find(url); kept != memCache.end()) {
        downloaded(kept->second);
        return true;
    }
    const auto file = GetPersistentFilePath(url);
    if (!Files::Exists(file))
        return false;
    const auto picture = Bitmap::Decode(Files::Read(file).value_or(""));
    if (!picture) {
        QelLog::Warn("Error when image caching: cannot read {}", file.string());
        return false;
    }
    const Texture texture(*picture);
    if (!IsValidTex2D(texture))
        return false;
    if (memory)
        AddToMemory(url, texture);
    downloaded(texture);
    return IsFresh(file);
}

void DownloadImage::AddToMemory(const std::string& url, const Texture& texture) {
    memCache[url] = texture;
}

} // namespace zorbel
