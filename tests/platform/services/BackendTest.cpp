/*
 * Plays the simulated identity pool, the dataset cloud and the game services through the logins
 * and synchronisations of one or more players. A credentials handle carries logins, asking it for
 * keys settles which identity the device holds, and datasets are then stored under that identity.
 * The handles share the device's identity, so clearing the cache on one of them is how a test
 * turns the device into a fresh phone. Answers come through callbacks some frames later, so the
 * helpers run frames until they arrive or two seconds are over.
 */
#include "platform/services/DatasetSync.h"
#include "platform/services/GameServices.h"
#include "platform/services/IdentityPool.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

constexpr const char* POOL = "north-1:test-pool";
constexpr const char* KEY = "games.test";
constexpr const char* OTHER_KEY = "social.test";

// The id is set when keys were granted; otherwise the error tells why not.
struct Outcome {
    std::optional<std::string> id;
    IdentityPool::Error error;
};

/// The pool takes any token "subject:NAME" of both test providers.
void TrustTestIssuers() {
    for (const char* key : {KEY, OTHER_KEY})
        IdentityPool::Get().TrustIssuer(key, [](const std::string& token) -> std::optional<std::string> {
            if (!token.starts_with("subject:"))
                return std::nullopt;
            // The prefix is eight characters long, so "subject:ann" yields "ann", and a token such
            // as "forged" is refused above.
            return token.substr(8);
        });
}

std::shared_ptr<IdentityPool::Credentials> Handle(std::initializer_list<std::pair<const char*, std::string>> logins) {
    auto credentials = IdentityPool::Get().NewCredentials(POOL, "north-1");
    for (const auto& [key, token] : logins)
        credentials->AddLogin(key, token);
    return credentials;
}

// The identity is read only when keys were granted, since a handle can name the device's identity
// even while its request is refused. If no answer comes, the test fails and an empty outcome is
// returned.
Outcome Ask(const std::shared_ptr<IdentityPool::Credentials>& credentials) {
    std::optional<Outcome> outcome;
    credentials->GetCredentials([&](const std::optional<IdentityPool::Keys>& keys, const IdentityPool::Error& error) {
        outcome = Outcome{keys ? std::optional(credentials->IdentityId()) : std::nullopt, error};
    });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 2));
    return outcome.value_or(Outcome{});
}

void Sync(DatasetSync::Dataset& dataset) {
    bool synced = false;
    // The handler is added before the synchronisation starts, so that its success cannot be
    // missed.
    dataset.OnSyncSuccess.Add(nullptr, [&](DatasetSync::Dataset*, const std::vector<std::string>&) { synced = true; });
    dataset.Synchronize();
    EXPECT_TRUE(RunUntil([&] { return synced; }, 2));
    // The handler refers to the local flag, so it must be gone before this function returns; a
    // later synchronisation would otherwise write to a dead variable.
    dataset.OnSyncSuccess.Clear();
}

} // namespace

TEST(IdentityPool, ALoginFindsItsIdentityAgainAfterTheDeviceForgotIt) {
    TrustTestIssuers();
    const std::string anonymous = Ask(Handle({})).id.value_or("");
    EXPECT_TRUE(anonymous.starts_with("north-1:"));
    // The device keeps its identity for the next run; a login then links to it.
    const auto linked = Handle({{KEY, "subject:ann"}});
    // A new handle already names the identity that the device holds, before it has asked for
    // anything.
    EXPECT_EQ(linked->IdentityId(), anonymous);
    EXPECT_EQ(Ask(linked).id, anonymous);

    linked->ClearIdentityCache();
    EXPECT_NE(Ask(Handle({})).id, anonymous);
    const auto returning = Handle({{KEY, "subject:ann"}});
    // The device has just taken a second anonymous identity; clearing it leaves the login alone to
    // lead back to the first.
    returning->ClearIdentityCache();
    EXPECT_EQ(Ask(returning).id, anonymous);
}

TEST(IdentityPool, RefusesWithTheTextsThatTheLoginAnswers) {
    TrustTestIssuers();
    const auto ann = Handle({{KEY, "subject:ann"}});
    const std::string annId = Ask(ann).id.value_or("");
    ann->ClearIdentityCache();
    const auto bob = Handle({{OTHER_KEY, "subject:bob"}});
    ASSERT_TRUE(Ask(bob).id);

    // The text may stand anywhere in the message, and an outcome that granted an id never matches.
    const auto starts = [](const Outcome& outcome, std::string_view text) {
        return !outcome.id && outcome.error.message.find(text) != std::string::npos;
    };
    // The device holds Bob's identity throughout these requests. Ann's login belongs to another
    // identity and cannot be merged, while Carl's comes from the provider that already names Bob,
    // so the two logins contradict each other.
    EXPECT_TRUE(starts(Ask(Handle({{KEY, "forged"}})), "Invalid login token"));
    // Bob's identity is his own; without his login the device may not use it.
    EXPECT_TRUE(starts(Ask(Handle({})), "is forbidden"));
    EXPECT_TRUE(starts(Ask(Handle({{KEY, "subject:ann"}})), "Cannot merge these identities"));
    EXPECT_TRUE(starts(Ask(Handle({{OTHER_KEY, "subject:carl"}})), "Logins don't match"));
    EXPECT_TRUE(starts(Ask(Handle({{KEY, "subject:ann"}, {OTHER_KEY, "subject:bob"}})), "Cannot merge"));

    IdentityPool::Get().SetOffline(true);
    EXPECT_FALSE(Ask(Handle({{OTHER_KEY, "subject:bob"}})).id);
    IdentityPool::Get().SetOffline(false);
    const auto again = Handle({{KEY, "subject:ann"}});
    again->ClearIdentityCache();
    // Neither the refusals nor the time offline have loosened Ann's login from her identity.
    EXPECT_EQ(Ask(again).id, annId);
}

TEST(IdentityPool, ARefusalOrAFailureGrantsNoKeysToAHandleThatHeldSome) {
    TrustTestIssuers();
    const auto ann = Handle({{KEY, "subject:ann"}});
    ASSERT_TRUE(Ask(ann).id);
    ann->ClearIdentityCache();
    const auto bob = Handle({{OTHER_KEY, "subject:bob"}});
    ASSERT_TRUE(Ask(bob).id);

    // Bob's handle, granted once, now also carries Ann's login, which belongs to another identity.
    bob->AddLogin(KEY, "subject:ann");
    const Outcome refused = Ask(bob);
    EXPECT_FALSE(refused.id);
    EXPECT_TRUE(refused.error.message.starts_with("Cannot merge these identities")) << refused.error.message;

    bob->RemoveLogin(KEY);
    // Without Ann's login the same handle is granted keys again, so the failure that follows is
    // the service's doing and not left over from the refusal.
    ASSERT_TRUE(Ask(bob).id);
    IdentityPool::Get().SetCondition(ServiceCondition::Failing);
    const Outcome failed = Ask(bob);
    IdentityPool::Get().SetCondition(ServiceCondition::Working);
    EXPECT_FALSE(failed.id);
    EXPECT_EQ(failed.error.type, "ServiceError");
}

TEST(DatasetSync, TheCloudKeepsTheLargerLevelAndOutlastsTheDevice) {
    TrustTestIssuers();
    const auto credentials = Handle({{KEY, "subject:ann"}});
    ASSERT_TRUE(Ask(credentials).id);
    DatasetSync::Client client(credentials);
    const auto first = client.OpenOrCreateDataset("UserData");
    first->Put("MaxLevel", "31");
    Sync(*first);

    // A reinstall: the device forgets its copies, and a first win is put before the first synchronisation.
    client.WipeData();
    EXPECT_EQ(first->Get("MaxLevel"), std::nullopt);
    first->Put("MaxLevel", "2");
    Sync(*first);
    // The cloud's 31 beats the newly put 2 and comes back to the device. As text "2" would sort
    // after "31", so the levels have to be compared as numbers.
    EXPECT_EQ(first->Get("MaxLevel"), "31");
    EXPECT_EQ(DatasetSync::Get().CloudValue(credentials->IdentityId(), "UserData", "MaxLevel"), "31");

    first->Put("MaxLevel", "40");
    Sync(*first);
    EXPECT_EQ(DatasetSync::Get().CloudValue(credentials->IdentityId(), "UserData", "MaxLevel"), "40");
}

TEST(DatasetSync, AWinPutBeforeTheFirstLoginIsSentByTheIdentitysFirstSynchronisation) {
    TrustTestIssuers();
    // Ann's cloud copy holds level 31, from another phone.
    const auto other = Handle({{KEY, "subject:ann"}});
    ASSERT_TRUE(Ask(other).id);
    // The client is a temporary here; the dataset it opens goes on working after it is gone.
    const auto otherSet = DatasetSync::Client(other).OpenOrCreateDataset("UserData");
    otherSet->Put("MaxLevel", "31");
    Sync(*otherSet);
    // The same simulated device plays the next phone, so both Ann's identity and her local copies
    // have to go first.
    other->ClearIdentityCache();
    DatasetSync::Client(other).WipeData();

    // This phone has no identity yet when its wins are put.
    const auto credentials = Handle({});
    const auto dataset = DatasetSync::Client(credentials).OpenOrCreateDataset("UserData");
    const auto records = DatasetSync::Client(credentials).OpenOrCreateDataset("Records");
    dataset->Put("MaxLevel", "45");
    records->Put("Best", "x");
    credentials->AddLogin(OTHER_KEY, "subject:bob");
    ASSERT_TRUE(Ask(credentials).id);
    // After the login the dataset reads what is kept for the new identity, which is nothing yet.
    // The 45 put without an identity is handed over by the first synchronisation.
    EXPECT_EQ(dataset->Get("MaxLevel"), std::nullopt);
    Sync(*dataset);
    EXPECT_EQ(DatasetSync::Get().CloudValue(credentials->IdentityId(), "UserData", "MaxLevel"), "45");
    // Every dataset of the phone goes to the identity, and is sent by its own synchronisation.
    EXPECT_EQ(records->Get("Best"), "x");
    Sync(*records);
    EXPECT_EQ(DatasetSync::Get().CloudValue(credentials->IdentityId(), "Records", "Best"), "x");

    // Against a cloud that holds more, the larger level wins on both sides.
    const auto ann = Handle({{KEY, "subject:ann"}});
    ann->ClearIdentityCache();
    DatasetSync::Client(ann).WipeData();
    const auto annSet = DatasetSync::Client(ann).OpenOrCreateDataset("UserData");
    // This is put while the device again has no identity, and so takes the same way as the 45
    // above, but meets a cloud that already holds 31.
    annSet->Put("MaxLevel", "12");
    ASSERT_TRUE(Ask(ann).id);
    Sync(*annSet);
    EXPECT_EQ(annSet->Get("MaxLevel"), "31");
    EXPECT_EQ(DatasetSync::Get().CloudValue(ann->IdentityId(), "UserData", "MaxLevel"), "31");
}

TEST(DatasetSync, ADatasetWhoseCredentialsLostTheirIdentityCannotSync) {
    TrustTestIssuers();
    const auto credentials = Handle({});
    ASSERT_TRUE(Ask(credentials).id);
    const auto dataset = DatasetSync::Client(credentials).OpenOrCreateDataset("UserData");
    credentials->ClearIdentityCache();
    // The Sync helper would fail the test when no success arrives, so this one watches for itself
    // that none does.
    bool synced = false;
    dataset->OnSyncSuccess.Add(nullptr, [&](DatasetSync::Dataset*, const std::vector<std::string>&) { synced = true; });
    LogCapture log;
    dataset->Synchronize();
    RunFrames(3);
    EXPECT_FALSE(synced);
    EXPECT_TRUE(log.Contains("hold no identity"));
}

TEST(GameServices, SignsInSilentlyOnlyAfterAnInteractiveSignIn) {
    GameServices& services = GameServices::Get();
    // The outer optional tells whether the callback has come, the inner one whether it brought an
    // account.
    std::optional<std::optional<GameServices::Account>> answer;
    const auto remember = [&](const std::optional<GameServices::Account>& account) { answer = account; };
    services.SilentSignIn(remember);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 2));
    EXPECT_FALSE(*answer);

    // Without the reset the next wait would end at once on the old answer.
    answer.reset();
    services.InteractiveSignIn(remember);
    ASSERT_EQ(services.OpenSheet().value_or(GameServices::Sheet{}).screen, GameServices::Screen::SignIn);
    services.AnswerSignIn(true);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 2));
    ASSERT_TRUE(*answer);
    // Copied, because the answer is reset below while the first id and token are still needed for
    // comparison.
    const GameServices::Account account = **answer;
    EXPECT_EQ(services.SubjectOfIdToken(account.idToken), account.id);
    EXPECT_EQ(services.SubjectOfIdToken("local-id-token.forged"), std::nullopt);

    answer.reset();
    services.SilentSignIn(remember);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 2));
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->id, account.id);
    // Each sign-in gives a new token; the old one no longer names anybody.
    EXPECT_EQ(services.SubjectOfIdToken(account.idToken), std::nullopt);
}

} // namespace zorbel::test
