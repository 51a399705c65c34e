/*
 * Loads every template of every bundle, and the scene documents of the default bundle except the
 * index, and checks that the animations they name exist. A log capture opened before the first
 * load gathers errors from the whole pass, so a load that only logs a mistake fails the test as
 * one that throws does.
 */
#include "content/common/ContentStep.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Content.h"
#include "platform/assets/Document.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/TemplateSource.h"
#include "platform/scene/Scenes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel::test {
namespace {

void CheckAnimations(const SceneObject& root) {
    for (const auto& animator : root.GetComponentsInChildren<Animator>(Search::All)) {
        EXPECT_THAT(animator->MissingTargets(), testing::IsEmpty()) << animator->Owner().Path();
        const std::string& start = animator->start;
        // An empty start and "none" both pass without a state of that name.
        EXPECT_TRUE(start.empty() || start == "none" || animator->HasState(start)) << animator->Owner().Path();
    }
    for (const auto& skeleton : root.GetComponentsInChildren<Skeleton>(Search::All)) {
        // A skeleton with no data or no animation name has nothing to look up and passes.
        const bool named = skeleton->data && !skeleton->animation.empty();
        EXPECT_TRUE(!named || skeleton->HasAnimation(skeleton->animation)) << skeleton->Owner().Path();
    }
}

TEST(Content, EveryTemplateLoadsWithoutAMistake) {
    const LogCapture log;
    for (const std::string& name : Content::Bundles()) {
        const auto bundle = AssetBundle::Open(name);
        // The check sits inside the loop, so a template that throws is reported by bundle and path
        // and the rest are still loaded.
        for (const std::string& path : bundle->TemplatePaths())
            EXPECT_NO_THROW(CheckAnimations(*bundle->LoadTemplate(path))) << name << ":" << path;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Content, EverySceneLoadsWithoutAMistake) {
    const LogCapture log;
    for (const auto& file : content::ListFiles(Content::Root() / Content::DEFAULT_BUNDLE / "scenes", ".doc")) {
        if (file.stem() == "index")
            continue;
        // The static scene is made once and serves every file, so each root is destroyed after its
        // check, or the next file would be checked together with it.
        EXPECT_NO_THROW({
            static Scene& neverActive = *new Scene("Checked", -1);
            const Value description = ExpandTemplate(ReadDocument(file));
            TemplateBuilder builder;
            builder.BuildScene(description, neverActive);
            builder.ReadFields();
            for (const auto& root : neverActive.Roots()) {
                CheckAnimations(*root);
                DestroyNow(root);
            }
        }) << file;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace zorbel::test
