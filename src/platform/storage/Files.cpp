#include "platform/storage/Files.h"

#include <fstream>

namespace zorbel::Files {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool Write(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path partial = path.string() + ".part";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file)
        fs::rename(partial, path, error);
    if (file && !error)
        return true;
    Remove(partial);
    return false;
}

bool Remove(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

} // namespace zorbel::Files
