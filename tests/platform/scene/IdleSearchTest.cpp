#include "platform/scene/IdleSearch.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zorbel::test {
namespace {

bool IsIdle(const Ref<SceneObject>& object) {
    return object && !object->IsActiveSelf();
}

/// A pool used as the game's are, taking the first idle object and making it busy, among objects put away, destroyed
/// and added: each search finds what a search from the start finds.
TEST(IdleSearch, FindsWhatASearchFromTheStartFinds) {
    const auto parent = SceneObject::Create("pool");
    const auto outsider = SceneObject::Create("outsider");
    std::vector<Ref<SceneObject>> pool;
    for (int i = 0; i < 8; ++i) {
        pool.push_back(SceneObject::Create("each", parent));
        pool.back()->SetActive(false);
    }
    IdleSearch search;
    const auto takeNext = [&] {
        const auto plain = std::ranges::find_if(pool, IsIdle);
        const auto found = search.Find(pool, IsIdle);
        EXPECT_EQ(found - pool.begin(), plain - pool.begin());
        if (found != pool.end())
            (*found)->SetActive(true);
    };
    const struct {
        const char* what;
        void (*change)(std::vector<Ref<SceneObject>>& pool, SceneObject& outsider);
    } steps[] = {
        {"nothing", [](auto&, auto&) {}},
        {"one before the last found put away", [](auto& pool, auto&) { pool[1]->SetActive(false); }},
        {"the first put away", [](auto& pool, auto&) { pool[0]->SetActive(false); }},
        {"another object put away", [](auto&, auto& outsider) { outsider.SetActive(false); }},
        {"one made busy from outside", [](auto& pool, auto&) { pool[6]->SetActive(true); }},
        {"one destroyed", [](auto& pool, auto&) { DestroyNow(pool[2]); }},
        {"one destroyed and one before it put away",
         [](auto& pool, auto&) {
             DestroyNow(pool[4]);
             pool[3]->SetActive(false);
         }},
        {"one added", [](auto& pool, auto&) { pool.push_back(SceneObject::Create("added")); }},
        {"the added one put away", [](auto& pool, auto&) { pool.back()->SetActive(false); }},
    };
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        for (int taken = 0; taken < 3; ++taken) {
            takeNext();
            change(pool, *outsider);
        }
    }
}

/// While nothing is put away, a search asks only from the last one found on: a pool of busy ones is walked once.
TEST(IdleSearch, AsksOnlyFromTheLastFoundWhileNothingIsPutAway) {
    std::vector<Ref<SceneObject>> pool;
    for (int i = 0; i < 20; ++i) {
        pool.push_back(SceneObject::Create("each"));
        pool.back()->SetActive(false);
    }
    IdleSearch search;
    int asked = 0;
    const auto counted = [&](const Ref<SceneObject>& object) {
        ++asked;
        return IsIdle(object);
    };
    for (int i = 0; i < 20; ++i)
        (*search.Find(pool, counted))->SetActive(true);
    EXPECT_EQ(asked, 1 + 2 * 19);
    asked = 0;
    EXPECT_EQ(search.Find(pool, counted), pool.end());
    EXPECT_EQ(asked, 1);
    pool[5]->SetActive(false);
    EXPECT_EQ(search.Find(pool, counted) - pool.begin(), 5);
    EXPECT_EQ(asked, 1 + 6);
}

} // namespace
} // namespace zorbel::test
