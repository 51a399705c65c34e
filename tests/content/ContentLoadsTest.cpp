#include "content/common/ContentStep.h"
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

TEST(Content, EveryTemplateLoadsWithoutAMistake) {
    const LogCapture log;
    for (const std::string& name : Content::Bundles()) {
        const auto bundle = AssetBundle::Open(name);
        for (const std::string& path : bundle->TemplatePaths())
            EXPECT_NO_THROW(EXPECT_TRUE(bundle->LoadTemplate(path))) << name << ":" << path;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Content, EverySceneLoadsWithoutAMistake) {
    const LogCapture log;
    for (const auto& file : content::ListFiles(Content::Root() / Content::DEFAULT_BUNDLE / "scenes", ".doc")) {
        if (file.stem() == "index")
            continue;
        EXPECT_NO_THROW({
            static Scene& neverActive = *new Scene("Checked", -1);
            const Value description = ExpandTemplate(ReadDocument(file));
            TemplateBuilder builder;
            builder.BuildScene(description, neverActive);
            builder.ReadFields();
            for (const auto& root : neverActive.Roots())
                DestroyNow(root);
        }) << file;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace zorbel::test
