/*
 * Builds templates from YAML and checks that reading, copying and wiring reach the right object
 * and the right field. The small components and records at the top put fields where a simple
 * offset could go wrong: before the component, in a base, or in a static. Their field lists serve
 * reading, writing and copying alike, and ACTIONS names the methods that YAML may call.
 * Instantiate copies a template or a live object, whereas Spawn takes YAML. Tests that need
 * includes or bundles first write content files with UseContent.
 */
#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/assets/Document.h"
#include "platform/assets/Resources.h"
#include "platform/scene/ActionList.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values neither start at 0 nor run on evenly: Mint is 0 and Cherry 5, though it is the third.
// A name taken for its position would give the wrong number.
ENUM(Flavour, Plain = -1, Mint, Cherry = 5)

class Jar : public Component {
public:
    int sweets = 0;
    std::string label;
    FIELDS(sweets, label)

    void Fill(int count, Flavour flavour) { sweets += count * static_cast<int>(flavour); }
    // Replaces the number where Fill adds to it, so a test can tell which of the two was called.
    void Count(int count) { sweets = count; }
    ACTIONS(Fill, Count)
};
COMPONENT(Jar);

/// Not a component: a class that puts it second among its bases, so that some of its fields lie before it.
struct Tagged {
    std::string tag;
    virtual ~Tagged() = default;
};

class TaggedJar : public Tagged, public Jar {
public:
    float weight = 0;
    // Tagged has no field list of its own, so its tag is listed here beside the class's own
    // weight.
    FIELDS_WITH_BASE(Jar, tag, weight)
};
COMPONENT(TaggedJar);

class CountedJar : public Jar {
public:
    /// Shared by all, so that it lies in none of them.
    static inline int counted = 0;
    FIELDS_WITH_BASE(Jar, counted)
};
COMPONENT(CountedJar);

class Shelf : public Jar {
public:
    Ref<Jar> favourite;
    // May stay empty, while a Shelf whose favourite is not filled is reported as a mistake.
    MaybeRef<SceneObject> spare;
    // Holds references inside a list inside a map, so copying must look into containers to remap
    // them.
    std::map<Flavour, std::vector<Ref<Jar>>> jars;
    ActionList<int> onRing;
    FIELDS(favourite, spare, jars, onRing)
};
COMPONENT(Shelf);

/// Replaces the game's content with these YAML files, given by their built paths.
void UseContent(std::initializer_list<std::pair<std::string, std::string>> files) {
    Content::SetRoot(DataFolder());
    // The YAML is encoded into ".doc" files, so tests load content in its built form. The paths
    // come without an extension, which is added here.
    for (const auto& [path, yaml] : files)
        content::WriteFile(DataFolder() / (path + ".doc"), EncodeDocument(content::ParseYaml(yaml, path), path));
}

TEST(Template, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    const auto original = TemplateFromYaml(R"(
/Far/Jar: {Jar: {sweets: 1}}
/Near:
  Shelf: {sweets: 7, favourite: Jar, jars: {Mint: [Far/Jar, .]}}
  /Jar: {Jar: {sweets: 2}}
)");
    // Changed on the template after its YAML was read: a copy takes the present values, not the
    // written ones.
    original->GetComponentInChildren<Shelf>()->label = "changed before copying";
    const auto root = Instantiate(original);
    const auto shelf = root->GetComponentInChildren<Shelf>();
    EXPECT_EQ(shelf->sweets, 7);
    EXPECT_EQ(shelf->label, "changed before copying");
    EXPECT_EQ(shelf->favourite, root->Find("Near/Jar")->GetComponent<Jar>());

    // Copies only the shelf's object, Near, with its child. The favourite below it becomes the
    // twin's own Jar and "." the twin itself, while Far/Jar lies outside the copied part and stays
    // the one under root.
    const auto twin = Instantiate(shelf);
    EXPECT_EQ(twin->favourite, twin->Owner().Find("Jar")->GetComponent<Jar>());
    EXPECT_THAT(twin->jars[Flavour::Mint], ElementsAre(root->Find("Far/Jar")->GetComponent<Jar>(), Ref<Jar>(twin)));
}

TEST(Template, CopiesCarryEveryFieldOfEachClassWhereverItLies) {
    const auto tagged = TemplateFromYaml("TaggedJar: {sweets: 3, label: mint, tag: green, weight: 0.5}");
    const auto counted = TemplateFromYaml("CountedJar: {sweets: 2, counted: 4}");
    // The first copy of a class lists its fields, and the later ones find them where the first had them.
    for (int copy = 0; copy < 3; ++copy) {
        const auto jar = Instantiate(tagged)->GetComponent<TaggedJar>();
        EXPECT_EQ(std::tie(jar->sweets, jar->label, jar->tag, jar->weight), std::tuple(3, "mint", "green", 0.5f));
        // A new value in each round, so that a tag taken from the template or from an earlier copy
        // would show.
        jar->tag = "copied " + std::to_string(copy);
        EXPECT_EQ(Instantiate(jar)->tag, jar->tag);
        EXPECT_EQ(Instantiate(counted)->GetComponent<CountedJar>()->sweets, 2);
    }
    // Set to 4 when the YAML was read. Being static, it has no place inside a copy, and copying
    // must neither change it nor write to the object in its stead.
    EXPECT_EQ(CountedJar::counted, 4);
}

/// Records that are not components: one whose base's fields come first, and one with a field that lies in none.
struct Lid {
    std::string colour;
    int turns = 0;
    FIELDS(colour, turns)
};
// Lists colour again although the base has it: the test below expects it once, among the class's
// own fields, which come before the rest of the base's.
struct LabelledLid : Lid {
    std::string label;
    FIELDS_WITH_BASE(Lid, label, colour)
};
struct CountedLid : Lid {
    static inline int made = 0;
    FIELDS_WITH_BASE(Lid, made)
};

TEST(Template, EachRecordReadsAndWritesItsOwnFieldsThoughItsTypeListsThemOnce) {
    const auto namesOf = [](const FieldList& fields) {
        std::vector<std::string_view> names;
        for (const Field& field : fields.All())
            names.push_back(field.name);
        return names;
    };
    // The first of a type lists its fields, and the later ones find them where the first had them.
    std::array<LabelledLid, 3> lids;
    for (std::size_t i = 0; i < lids.size(); ++i) {
        const FieldList fields = FieldsOf(lids[i]);
        EXPECT_THAT(namesOf(fields), ElementsAre("label", "colour", "turns"));
        fields.Read(Value::Members{{"label", "lid " + std::to_string(i)}, {"colour", "red"}, {"turns", int(i)}});
    }
    // A loop of its own, so that all three records are filled before the first is checked. A list
    // still tied to the first record would have overwritten it with "lid 2".
    for (std::size_t i = 0; i < lids.size(); ++i) {
        EXPECT_EQ(std::tie(lids[i].label, lids[i].colour, lids[i].turns),
                  std::tuple("lid " + std::to_string(i), "red", int(i)));
        EXPECT_EQ(FieldsOf(lids[i]).Write(),
                  Value(Value::Members{{"label", "lid " + std::to_string(i)}, {"colour", "red"}, {"turns", int(i)}}));
    }
    // The second lid uses the list made for the first: turns must be found in the new record,
    // while made stays at its one fixed address.
    for (int made = 1; made <= 2; ++made) {
        CountedLid lid;
        FieldsOf(lid).Read(Value::Members{{"made", made}, {"turns", made}});
        EXPECT_EQ(std::tie(CountedLid::made, lid.turns), std::tie(made, made));
    }
}

TEST(Template, WiredCallsReachTheCopy) {
    // Three kinds of call: Fill has its arguments written out, Count has none and takes the number
    // raised, and SetActive belongs to the object rather than to a component.
    const auto root = Spawn(R"yaml(
Shelf: {favourite: A, onRing: ["A:Jar.Fill(2, Cherry)", B:Jar.Count, "B:SetActive(false)"]}
/A: {Jar: {}}
/B: {Jar: {}}
)yaml");
    // A gets 2 times Cherry, 2 * 5 = 10, and ignores the 3 that is raised; B's Count receives it.
    root->GetComponent<Shelf>()->onRing.Raise(3);
    EXPECT_EQ(root->Find("A")->GetComponent<Jar>()->sweets, 10);
    EXPECT_EQ(root->Find("B")->GetComponent<Jar>()->sweets, 3);
    EXPECT_FALSE(root->Find("B")->IsActive());
}

TEST(Template, IncludesWithParametersOverridesAndRemovals) {
    UseContent({{"resources/styles/kit", "Box: {params: {count: 1, name: null}, /Lid: {}, /Inner/Jar: {Jar: {sweets: "
                                         "$count, label: $name}}}"},
                {"winter/templates/Gift", "{use: Box, with: {count: 4}, /Lid: remove, /Inner/Jar: {Jar: {label: "
                                          "Snow}}, Shelf: {favourite: Jar, spare: '@Gift'}}"}});
    // The 4 under "with" replaces the default count of 1. Gift's own block for the Jar adds the
    // label and keeps the style's sweets, which would otherwise fall back to 0.
    const auto gift = Resources::LoadTemplate("Gift");
    // The same template, not an equal one: both ways of asking must lead to one loaded object.
    EXPECT_EQ(gift, AssetBundle::Open("winter")->LoadTemplate("Gift"));
    EXPECT_FALSE(gift->Find("Lid"));
    const auto shelf = gift->GetComponent<Shelf>();
    EXPECT_EQ(shelf->favourite->sweets, 4);
    EXPECT_EQ(shelf->favourite->label, "Snow");
    // Gift refers to itself, so loading must hand out the template under construction instead of
    // starting on it again.
    EXPECT_EQ(shelf->spare, gift);

    // A bundle named before the colon limits the search to it, and Gift lies in winter. A path
    // that climbs out of its folder finds nothing even where a file exists, and an unknown bundle
    // cannot be opened.
    EXPECT_FALSE(Resources::LoadTemplate("resources:Gift"));
    EXPECT_FALSE(Resources::LoadTemplate("../../winter/templates/Gift"));
    EXPECT_FALSE(AssetBundle::Open("summer"));
}

TEST(Template, MistakesNameFileLineAndField) {
    const struct {
        const char *secondLine, *message;
    } cases[] = {{"Jam: {}", "test.yaml:2: there is no component \"Jam\""},
                 {"Jar: {swets: 1}", "test.yaml:2: Jar.swets: no such field"},
                 {"Jar: {sweets: many}", "test.yaml:2: Jar.sweets: expected a whole number"},
                 {"sise: 5", "test.yaml:2: sise: no such field"},
                 {"Shelf: {}", "test.yaml:2: Shelf: favourite must be filled"},
                 {"Shelf: {favourite: Nobody}", "test.yaml:2: Shelf.favourite: there is no \"Nobody\""},
                 {"Shelf: {favourite: ., onRing: Jar.Smash}", "test.yaml:2: Shelf.onRing: Jar.Smash is not among"}};
    for (const auto [secondLine, message] : cases) {
        const LogCapture log;
        TemplateFromYaml(std::string("name: Broken\n") + secondLine);
        // Exactly one error is allowed, so a mistake must not set off further messages.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(message)));
    }
    // A style that does not exist is thrown rather than logged, unlike the mistakes above.
    EXPECT_THROW(TemplateFromYaml("use: NoSuchStyle"), DataError);
}

} // namespace
} // namespace zorbel::test
