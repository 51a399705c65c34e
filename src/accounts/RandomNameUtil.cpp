#include "accounts/RandomNameUtil.h"

#include "foundation/GameHooks.h"
#include "foundation/storage/QelJsonConvert.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace zorbel {

namespace {

const GameHooks::Fill nameFill{GameHooks::randomPlayerName, &RandomNameUtil::GetRandomName};

/// Names have a stream of their own, so that making one never changes what the game's own draws decide.
RandomGenerator& Names() {
    return Random::Stream("names");
}

int DrawName(int min, int max) {
    return Names().Range(min, max);
}

/// Read once: a tourney or a race makes up dozens of rivals at a time.
const PlayerNamingOptions& Options() {
    static const auto options =
        QelJsonConvert::Deserialize<PlayerNamingOptions>(Resources::LoadText(RandomNameUtil::RESOURCE).value_or(""));
    return options;
}

} // namespace

std::string RandomNameUtil::GetRandomName() {
    const PlayerNamingOptions& options = Options();
    if (options.Adjectives.empty() || options.Nouns.empty())
        return "Penguin";
    const auto& adjective =
        options.Adjectives[static_cast<std::size_t>(DrawName(0, static_cast<int>(options.Adjectives.size())))];
    const auto& noun = options.Nouns[static_cast<std::size_t>(DrawName(0, static_cast<int>(options.Nouns.size())))];
    return MakeName(adjective, noun, &DrawName);
}

std::string RandomNameUtil::MakeName(const std::string& adjective, const std::string& noun, int (*draw)(int, int)) {
    const int free = NAME_LENGTH - static_cast<int>(Strings::Length(adjective) + Strings::Length(noun));
    if (free < 1)
        return adjective + noun;
    return adjective + noun + std::to_string(draw(0, free * 10 - 1));
}

} // namespace zorbel
