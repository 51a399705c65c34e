/*
 * Builds small object trees from templates and checks what the searches by path, tag and component
 * type return, and in which order. Two marker types, one derived from the other, show that a
 * search for the base also finds the derived one, but not the reverse. Inactive branches separate
 * the searches that skip them from those that look everywhere.
 */
#include "platform/scene/Component.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel::test {
namespace {

using testing::ElementsAre;

class Marker : public Component {};
COMPONENT(Marker);

class SpecialMarker : public Marker {};
COMPONENT(SpecialMarker);

class Other : public Component {};
COMPONENT(Other);

std::vector<std::string> NamesOf(const std::vector<Ref<Marker>>& markers) {
    std::vector<std::string> names;
    for (const auto& marker : markers)
        names.push_back(marker->Owner().name);
    return names;
}

TEST(Search, FindsObjectsByPathAndTagActiveOrNotAsAsked) {
    const auto root = Spawn(R"(
name: Root
/Left: {tag: Hand, /Thumb: {}}
/Hidden: {active: false, tag: Secret, /Deep: {}}
/Right: {/Thumb: {}}
)");
    const auto left = root->Find("Left");
    EXPECT_EQ(root->Find("Left/Thumb")->Path(), "Root/Left/Thumb");
    // Find follows a path from the direct children, so a grandchild's bare name gives nothing;
    // FindBelow starts at any depth and here meets Left's Thumb before Right's.
    EXPECT_FALSE(root->Find("Thumb"));
    EXPECT_EQ(root->FindBelow("Thumb"), left->Find("Thumb"));
    EXPECT_EQ(root->FindBelow("Right/Thumb"), root->Find("Right/Thumb"));
    EXPECT_EQ(root->FindBelow("Deep"), root->Find("Hidden/Deep"));

    EXPECT_EQ(SceneObject::FindInScenes("Right/Thumb"), root->Find("Right/Thumb"));
    EXPECT_EQ(SceneObject::FindWithTag("Hand"), left);
    // Deep is not marked inactive itself; its parent Hidden is, and that is enough to keep it out
    // of a search through the scenes.
    EXPECT_FALSE(SceneObject::FindInScenes("Hidden/Deep"));
    EXPECT_FALSE(SceneObject::FindWithTag("Secret"));
}

TEST(Search, FindsComponentsInTheObjectItsChildrenItsParentsAndTheLoadedScenes) {
    const auto root = Spawn(R"(
name: Root
Marker: {}
/A: {SpecialMarker: {}, /A1: {}}
/B: {active: false, Marker: {}, /C: {Marker: {}}}
)");
    const auto a1 = root->Find("A/A1"), b = root->Find("B");
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>()->Owner().name, "A");
    EXPECT_THAT(NamesOf(root->GetComponentsInChildren<Marker>()), ElementsAre("Root", "A"));
    EXPECT_THAT(NamesOf(root->GetComponentsInChildren<Marker>(Search::All)), ElementsAre("Root", "A", "B", "C"));
    // The object the search starts from counts too, even when it is inactive as B is here.
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), b->GetComponent<Marker>());

    // Root has a Marker as well, but the nearest one going up wins, and A's SpecialMarker counts
    // as a Marker.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->Owner().name, "A");
    // A holds the one SpecialMarker and is a sibling of B, not a parent of C, so the way up from C
    // never meets it.
    EXPECT_EQ(root->Find("B/C")->GetComponentInParent<SpecialMarker>(), nullptr);

    // The template that the copy came from lies on the shelf, outside every scene.
    EXPECT_THAT(NamesOf(SceneObject::FindComponents<Marker>()), ElementsAre("Root", "A"));
    EXPECT_THAT(NamesOf(SceneObject::FindComponents<Marker>(Search::All)), ElementsAre("Root", "A", "B", "C"));
    EXPECT_EQ(SceneObject::FindComponent<SpecialMarker>()->Owner().name, "A");
}

TEST(Search, GivesEachTypeTheSameAnswerAgainAfterItHasMetOthers) {
    // The second round asks again of a type that the first found not to be the one sought, and of one that it found
    // only as a base of another.
    const auto plain = Spawn("Marker: {}");
    const auto both = Spawn("{Other: {}, SpecialMarker: {}}");
    ASSERT_EQ(both->ComponentsView().size(), 2u);
    // Components stand in the order of the template, so the last is the SpecialMarker.
    const Component* special = both->ComponentsView().back();
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(plain->GetComponent<SpecialMarker>()) << "round " << round;
        EXPECT_TRUE(plain->GetComponent<Marker>()) << "round " << round;
        EXPECT_FALSE(plain->GetComponent<Other>()) << "round " << round;
        EXPECT_EQ(both->GetComponent<Marker>().Get(), special) << "round " << round;
        EXPECT_EQ(both->GetComponent<SpecialMarker>().Get(), special) << "round " << round;
    }
}

TEST(Search, KeepsTheOrderOfSiblingsAndHandsTheLayerDown) {
    const auto root = Spawn("{layer: UI, /a: {}, /b: {}, /c: {}}");
    const auto names = [&] {
        std::string all;
        for (const auto& child : root->Children())
            all += child->name;
        return all;
    };
    root->Find("c")->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    // An index past the end is cut to the last place, so "cab" becomes "cba".
    root->Find("a")->SetSiblingIndex(99);
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(root->Find("b")->SiblingIndex(), 1);
    EXPECT_EQ(root->Child(2)->name, "a");
    EXPECT_FALSE(root->Child(3));

    EXPECT_EQ(root->Find("a")->layer, Layer::UI);
    // A new child takes its parent's layer as it is created; without a parent it gets the default.
    EXPECT_EQ(SceneObject::Create("late", root)->layer, Layer::UI);
    EXPECT_EQ(SceneObject::Create("apart")->layer, Layer::Default);
}

} // namespace
} // namespace zorbel::test
