/*
 * Checks what the game learns about its device: identifiers, locale, versions, store and screen
 * orientation. Identifiers arrive over time, so those tests ask before and after the answer has
 * had a second to come. The component tests let a moment pass for the components to act, then look
 * at what is still active or alive.
 */
#include "platform/device/Device.h"
#include "foundation/device/DeviceOrientationMonitor.h"
#include "foundation/device/PlatformMarkers.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/device/QelLibSetting.h"
#include "platform/render/Screen.h"
#include "platform/services/Identity.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

TEST(QelIdentifiers, TheIdentifierImprovesAsAnswersArrive) {
    const auto ids = QelIdentifiers::Instance();
    EXPECT_EQ(ids->GetIdentifier(), "Device:" + ids->DeviceId());
    // Must come before Initialize(), which takes the locale over. The country is given in three
    // letters and the language in two.
    Device::SetLocale("fr_FR");
    ids->Initialize();
    EXPECT_EQ(ids->UserLocale->ToString(), "[QelLocale: CountryCode=FRA, LanguageCode=fr]");
    EXPECT_EQ(ids->QelAdvertiserId(), "Androi:" + ids->AndroidId);
    test::RunSeconds(1);
    EXPECT_EQ(ids->GetIdentifier(), "Advert:" + ids->QelAdvertiserId());
}

// HasAdvId() tells only that the question was answered, so code waiting for it does not wait
// forever after a refusal. HasValidAdvId() tells whether there is an id to use.
TEST(QelIdentifiers, ARefusedAdvertisingIdCountsAsAnAnswer) {
    Identity::Get().SetCondition(ServiceCondition::Failing);
    const auto ids = QelIdentifiers::Instance();
    ids->Initialize();
    test::RunSeconds(1);
    EXPECT_TRUE(ids->HasAdvId());
    EXPECT_FALSE(ids->HasValidAdvId());
}

TEST(QelIdentifiers, ReadsVersionsAndTheStore) {
    const auto ids = QelIdentifiers::Instance();
    EXPECT_EQ(ids->GetOsVersion(), 33);
    EXPECT_EQ(ids->GetAndroidAPIVersion("Android OS 11"), 0);
    EXPECT_EQ(ids->GetIosVersion("iOS 14.2.1"), 14.2f);
    EXPECT_EQ(ids->Platform(), "Android");
    QelLibSetting::setAndroidPlatform(QelLibSetting::AndroidPlatform::AMAZON);
    EXPECT_EQ(ids->Platform(), "Amazon");
}

TEST(OrientationVisibility, HidesAndComesBackAsTheScreenTurns) {
    const auto object = SceneObject::Create("Wide");
    object->AddComponent<OrientationVisibility>()->visibleOrientation =
        DeviceOrientationMonitor::Orientation::LANDSCAPE;
    // A square screen does not count as landscape. The object must still be able to return once
    // hidden, so watching the screen cannot depend on its being active.
    Screen::SetSize(1080, 1080);
    test::RunSeconds(0.1);
    EXPECT_FALSE(object->IsActive());
    Screen::SetSize(1920, 1080);
    test::RunSeconds(0.1);
    EXPECT_TRUE(object->IsActive());
}

TEST(PlatformMarkers, KeepOnlyWhatBelongsOnAndroid) {
    const Ref<Component> markers[] = {
        SceneObject::Create("a")->AddComponent<AndroidOnly>(), SceneObject::Create("b")->AddComponent<NonIosOnly>(),
        SceneObject::Create("c")->AddComponent<NonAndroidOnly>(), SceneObject::Create("d")->AddComponent<IosOnly>()};
    test::RunSeconds(0.1);
    // A Ref turns false once its component is destroyed, so the last two are gone rather than just
    // disabled.
    EXPECT_TRUE(markers[0] && markers[1] && !markers[2] && !markers[3]);
}

} // namespace zorbel
