/*
 * Small components for trying parts of the game by hand: stored records, prices, music, purchases,
 * level numbers, flights and particle placement. They work alone and share no state with each
 * other. Several do their work in OnStart and write the result to the log, while others wait for a
 * button press or, for the particles, the end of the frame.
 */
#include "settings/tester/DeveloperTests.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Label.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/effects/flights/MoveMe.h"
#include "shell/assets/ResourceLoader.h"
#include "store/screens/BuyDialog.h"

#include <array>

namespace zorbel {

COMPONENT(JsonTest);
COMPONENT(AdhocTest);
COMPONENT(BgMusicTest);
COMPONENT(BuyDialogTest);
COMPONENT(LevelMapTest);
COMPONENT(LTTest);
COMPONENT(PrintPosition);
COMPONENT(testParticlePlacer);
COMPONENT(Test);
COMPONENT(BgTestPlayMode);
COMPONENT(BugFixerText);
COMPONENT(DebugConsoleManager);
COMPONENT(InputSystemWarning);
COMPONENT(EditoThemeTester);

// Only reads, first the raw text and then the parsed record, so it shows what an earlier Save left
// under KEY.
void JsonTest::OnStart() {
    QelLog::Info("read= {}", Prefs::GetString(KEY));
    QelLog::Info("Read val = {}", Read().val3);
}

MyObj3 JsonTest::Read() {
    return QelJsonConvert::DeserializePlayerPrefs<MyObj3>(KEY);
}

void JsonTest::Save() {
    const MyObj3 record{.val3 = "val3", .obj1 = {.val1 = "val1"}, .obj2 = {.val2 = "val2"}};
    const std::string text = QelJsonConvert::Serialize(record);
    Prefs::SetString(KEY, text);
    QelLog::Info(text);
}

void AdhocTest::OnStart() {
    // Logs FromMicro beside a plain division for comparison. The last two values do not fit in 32
    // bits, hence the 64-bit type, and the cast keeps the fraction that an integer division would
    // drop.
    for (const std::int64_t value : {990000LL, 123456LL, 10000000000LL, 99000000000LL})
        QelLog::Warn("[{}] : {} : {}", value, QelExtensions::FromMicro(value), static_cast<double>(value) / MICRO);
}

void BgMusicTest::OnStart() {
    ImmediateGui::pass.Add(this, &BgMusicTest::OnGui);
}

void BgMusicTest::OnGui() {
    const Vec2 screen = Screen::Size();
    // Measures from the right edge and the middle of the screen. At 1920 by 1080 the offsets 0, 90
    // and 180 put the buttons at x 1820 and y 540, 630 and 720.
    const auto at = [&](float below) { return Rect{screen.x - 100, screen.y / 2 + below, 80, 50}; };
    const bool music = BgMusicManager::HasInstance();
    // The button call stands first in the condition because it also draws the button; with the
    // order turned round, the button would vanish when there is no music manager.
    if (ImmediateGui::Button(at(0), "Map") && music)
        BgMusicManager::Instance()->PlayMapClip();
    if (ImmediateGui::Button(at(90), "Game") && music)
        BgMusicManager::Instance()->PlayGameClip(ResourceLoader::Instance()->GetAudio("InGame_1", true));
    ImmediateGui::Button(at(180), "Win");
}

void BuyDialogTest::OnStart() {
    if (label)
        label->text = itemId;
}

void BuyDialogTest::OnClick() {
    QelButtonInteractable::OnClick();
    // Buys the item the label has been showing, and only then draws the next one, which may be the
    // same again.
    BuyDialog::BuyItem(itemId);
    static constexpr std::array<const char*, 5> items{"GemSmall", "WelcomePack", "PremiumPack", "LevelUp1", "GemLarge"};
    itemId = items[Random::Range(0, static_cast<int>(items.size()))];
    if (label)
        label->text = itemId;
}

// Levels up to MAX_SUPPORTED_LEVELS map to themselves, and higher ones repeat in a cycle of 8000
// from the offset. One level past the maximum gives the offset plus 1, 8000 past it gives the
// offset itself, and 8001 past it gives the offset plus 1 again.
int LevelMapTest::MapLevel(int level) {
    return level <= MAX_SUPPORTED_LEVELS ? level : (level - MAX_SUPPORTED_LEVELS) % 8000 + MAX_SUPPORTED_LEVELS_OFFSET;
}

void LevelMapTest::OnStart() {
    for (const int level : {100, 10000, 10001, 17000, 19000, 39000, 90000})
        QelLog::Info("{} -> {}", level, MapLevel(level));
}

void LTTest::OnStart() {
    for (const auto& flight : Owner().GetComponentsInChildren<MoveMe>())
        flight->Show(0, {});
}

void PrintPosition::OnStart() {
    const Vec3 at = Owner().Position();
    // The screen size is logged height first, so a screen 1920 wide and 1080 high reads 1080x1920.
    QelLog::Error("{} :  Screen[{}x{}]: ({}, {}, {})", Owner().name, Screen::Height(), Screen::Width(), at.x, at.y,
                  at.z);
}

void testParticlePlacer::OnStart() {
    points = {{1, 1, 0, "First"}, {-1, 0, 0, "Second"}, {0, -1, 0, "Third"}};
    const auto particles = GetComponent<ParticleSystem>();
    if (particles) {
        particles->Clear();
        // Caps the system at one particle for each point, which is 3 here.
        particles->maxParticles = static_cast<int>(points.size());
    }
    for (const myObj& point : points) {
        const Vec3 at = Vec3(point.x, point.y, point.z) * fDistanceModifier;
        if (objPrefab) {
            const auto copy = Instantiate(objPrefab, Owner());
            copy->name = point.name;
            // The position is local, so the copies follow the owner. With a modifier of 2, the
            // first point lands at (2, 2, 0).
            copy->SetLocalPosition(at);
        }
        if (showDebugMessages)
            QelLog::Info("{} at ({}, {}, {})", point.name, at.x, at.y, at.z);
    }
    if (showDebugMessages)
        QelLog::Info("Generate GenerateObjects has finished.");
}

void testParticlePlacer::OnEndOfFrame() {
    // Lets the placement run once, on the first call; later calls leave the particles alone.
    if (std::exchange(placed, true))
        return;
    const auto particles = GetComponent<ParticleSystem>();
    if (!particles)
        return;
    // Emits just the shortfall: with 1 particle alive and 3 points, 2 more.
    if (particles->ParticleCount() < static_cast<int>(points.size()))
        particles->Emit(static_cast<int>(points.size()) - particles->ParticleCount());
    // Fetched after the emission, so that the new particles are among them.
    const auto live = particles->Particles();
    // Bounded by both lists, as the number of live particles may differ from the number of points.
    for (std::size_t i = 0; i < live.size() && i < points.size(); ++i) {
        Particle& particle = live[i];
        particle.position = Vec3(points[i].x, points[i].y, points[i].z);
        // Without velocity, and with its age reset against a long lifetime, the particle stays at
        // its point.
        particle.velocity = Vec3(0);
        particle.size = 10;
        particle.age = 0;
        particle.lifetime = 900;
        particle.color = {1, 0.85f, 0.2f, 1};
    }
}

void Test::StartScene(int index) {
    Scenes::Load(index);
}

} // namespace zorbel
