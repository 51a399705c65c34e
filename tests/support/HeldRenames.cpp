#include "support/HeldRenames.h"

#include <chrono>
#include <optional>

namespace zorbel::test {
namespace {

namespace fs = std::filesystem;

const std::thread::id testThread = std::this_thread::get_id();

struct Hold {
    std::mutex mutex;
    std::condition_variable lettingGo;
    /// The folder whose renames are held, while they are.
    std::optional<fs::path> folder;
    /// How many holds have let go, so that a rename of one held is let go though the next holds again.
    int letGo = 0;
    /// How many renames the hold of the moment keeps.
    int held = 0;
};

Hold& TheHold() {
    static Hold hold;
    return hold;
}

} // namespace

HeldRenames::HeldRenames(fs::path folder) {
    Hold& hold = TheHold();
    const std::lock_guard lock(hold.mutex);
    hold.folder = std::move(folder).lexically_normal();
}

HeldRenames::~HeldRenames() {
    LetGo();
    if (letting.joinable())
        letting.join();
}

int HeldRenames::Held() const {
    Hold& hold = TheHold();
    const std::lock_guard lock(hold.mutex);
    return hold.held;
}

void HeldRenames::LetGoAfter(double seconds) {
    letting = std::thread([this, seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        LetGo();
    });
}

void HeldRenames::LetGo() {
    Hold& hold = TheHold();
    {
        const std::lock_guard lock(hold.mutex);
        if (hold.folder)
            ++hold.letGo;
        hold.folder.reset();
        hold.held = 0;
    }
    hold.lettingGo.notify_all();
}

void HeldRenames::Wait(const fs::path& to) {
    if (std::this_thread::get_id() == testThread)
        return;
    Hold& hold = TheHold();
    std::unique_lock lock(hold.mutex);
    if (!hold.folder || to.lexically_normal().parent_path() != *hold.folder)
        return;
    ++hold.held;
    const int holding = hold.letGo;
    hold.lettingGo.wait(lock, [&] { return hold.letGo != holding; });
}

} // namespace zorbel::test
