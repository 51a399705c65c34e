/*
 * Keeps each identity's small key-value datasets in one device store and reconciles them with one
 * cloud store. Get and Put touch only the device store, and Put marks its record dirty.
 * Synchronize later sends the dirty records, then takes over what the cloud holds differently, and
 * raises the success event. Nothing is cached between calls: Get, Put and Synchronize each load
 * the whole store afresh. A record's syncCount, compared with the cloud's, tells whether the cloud
 * has moved on since the device last saw it.
 */
#include "platform/services/DatasetSync.h"

#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/services/CloudFolder.h"
#include "platform/storage/StateFile.h"

#include <charconv>

namespace zorbel {
namespace {

constexpr const char* DEVICE_NAME = "datasets";
constexpr const char* CLOUD_NAME = "datasets";

struct DeviceRecord {
    std::string value;
    /// Changed on the device since the last synchronisation.
    bool dirty = false;
    /// The cloud's count of changes when the device last saw the record.
    int syncCount = 0;
    FIELDS(value, dirty, syncCount)
};

struct CloudRecord {
    std::string value;
    int syncCount = 0;
    FIELDS(value, syncCount)
};

/// Identity id, then dataset name, then key.
template <class Record>
struct Store {
    std::map<std::string, std::map<std::string, std::map<std::string, Record>>> identities;
    FIELDS(identities)
};

using DeviceStore = Store<DeviceRecord>;
using CloudStore = Store<CloudRecord>;

// The whole text must be one integer that fits a long long: "12" and "-3" are numbers, while "",
// "12a", "7.5", "+5" and an overflowing value give none.
std::optional<long long> NumberOf(const std::string& text) {
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// A record that both sides changed: the larger number, else the device's value.
std::string Settle(const std::string& device, const std::string& cloud) {
    // With device "3" and cloud "12" the result is "12", compared as numbers and not as text.
    // Equal numbers, or a side such as "blue", leave the device's value.
    const auto a = NumberOf(device), b = NumberOf(cloud);
    return a && b && *b > *a ? cloud : device;
}

/// What was put before the device had an identity is the player's own: the first identity that synchronises takes it
/// as changes still to send, the larger number winning where the identity's copy has changed too. Left under no
/// identity, a level won before the first login would never reach the cloud.
void AdoptUnsent(DeviceStore& device, const std::string& identityId) {
    // Records put while IdentityId was empty lie under the empty id. The identityId passed in must
    // not be empty, or the loop would walk the very records it changes and the erase would drop
    // them.
    const auto unsent = device.identities.find("");
    if (unsent == device.identities.end())
        return;
    for (const auto& [set, records] : unsent->second)
        for (const auto& [key, record] : records) {
            if (!record.dirty)
                continue;
            auto& own = device.identities[identityId][set];
            // Looked up before the insertion below, since own[key] creates the record and would
            // hide whether it existed. A map's iterators outlive insertions, so the comparison
            // with end still holds afterwards.
            const auto held = own.find(key);
            DeviceRecord& adopted = own[key];
            adopted.value = held == own.end() ? record.value : Settle(record.value, adopted.value);
            // The syncCount stays as it was, or 0 for a new record, so Synchronize still notices a
            // cloud copy with a higher count and settles the two values.
            adopted.dirty = true;
        }
    // All datasets are adopted in one go, not just the one being synchronised; the others stay
    // dirty under the new identity until their own Synchronize.
    device.identities.erase("");
}

class LocalDatasetSync final : public DatasetSync {
public:
    void SetOffline(bool value) override { offline = value; }
    bool IsOffline() const { return offline || !Network::IsEnabled(); }

    std::optional<std::string> CloudValue(const std::string& identityId, const std::string& dataset,
                                          const std::string& key) const override {
        const CloudStore cloud = CloudFolder::Load<CloudStore>(CLOUD_NAME);
        const auto identity = cloud.identities.find(identityId);
        if (identity == cloud.identities.end())
            return std::nullopt;
        const auto set = identity->second.find(dataset);
        if (set == identity->second.end())
            return std::nullopt;
        const auto record = set->second.find(key);
        return record == set->second.end() ? std::nullopt : std::optional(record->second.value);
    }

    // Lets Dataset, which is not a Service itself, use the service's deferred answer.
    void Answer(std::function<void(bool)> answer) const { AnswerLater(std::move(answer)); }

private:
    bool offline = false;
};

// The cast holds because DatasetSync::Get returns a LocalDatasetSync and nothing else.
LocalDatasetSync& Local() {
    return static_cast<LocalDatasetSync&>(DatasetSync::Get());
}

} // namespace

DatasetSync& DatasetSync::Get() {
    static LocalDatasetSync service;
    return service;
}

DatasetSync::Dataset::Dataset(std::shared_ptr<IdentityPool::Credentials> credentials, std::string name)
    : credentials(std::move(credentials)), name(std::move(name)) {}

std::optional<std::string> DatasetSync::Dataset::Get(const std::string& key) const {
    const DeviceStore device = StateFile::Load<DeviceStore>(DEVICE_NAME);
    // The identity is asked of the credentials on each call, so the same Dataset object reads
    // other records once the credentials hold another identity.
    const auto identity = device.identities.find(credentials->IdentityId());
    if (identity == device.identities.end())
        return std::nullopt;
    const auto set = identity->second.find(name);
    if (set == identity->second.end())
        return std::nullopt;
    const auto record = set->second.find(key);
    return record == set->second.end() ? std::nullopt : std::optional(record->second.value);
}

void DatasetSync::Dataset::Put(const std::string& key, const std::string& value) {
    DeviceStore device = StateFile::Load<DeviceStore>(DEVICE_NAME);
    // Creates the identity, dataset and record as needed. An existing record keeps its syncCount,
    // which Synchronize needs to detect a cloud change made meanwhile.
    DeviceRecord& record = device.identities[credentials->IdentityId()][name][key];
    record.value = value;
    record.dirty = true;
    StateFile::Save(DEVICE_NAME, device);
}

void DatasetSync::Dataset::Synchronize() {
    // The dataset may be dropped before the answer: the answer then has nobody to tell.
    Local().Answer([weak = weak_from_this()](bool working) {
        const std::shared_ptr<Dataset> self = weak.lock();
        if (!self)
            return;
        // Identity and connection are read when the answer arrives, not when it was requested, so
        // a login or a loss of connection in between counts.
        const std::string identityId = self->credentials->IdentityId();
        if (!working || Local().IsOffline())
            return Log::Warning("The dataset {} could not be synchronised: the service cannot be reached", self->name);
        if (identityId.empty())
            return Log::Warning("The dataset {} could not be synchronised: its credentials hold no identity",
                                self->name);
        DeviceStore device = StateFile::Load<DeviceStore>(DEVICE_NAME);
        CloudStore cloud = CloudFolder::Load<CloudStore>(CLOUD_NAME);
        AdoptUnsent(device, identityId);
        auto& mine = device.identities[identityId][self->name];
        auto& theirs = cloud.identities[identityId][self->name];
        std::vector<std::string> fromCloud;
        for (auto& [key, record] : mine) {
            if (!record.dirty)
                continue;
            CloudRecord& copy = theirs[key];
            // A key new to the cloud starts at count 0 and is simply sent. After a fresh install,
            // device "1" with count 0 meets cloud "12" with count 4: 4 > 0, so Settle picks "12",
            // and both sides end at count 5.
            if (copy.syncCount > record.syncCount)
                record.value = Settle(record.value, copy.value);
            copy.value = record.value;
            record.syncCount = ++copy.syncCount;
            record.dirty = false;
        }
        // Runs after the sending loop, when the records just sent already match their copies. What
        // still differs was not dirty, so the cloud's value replaces it even when its number is
        // smaller.
        for (const auto& [key, copy] : theirs) {
            DeviceRecord& record = mine[key];
            if (record.syncCount == copy.syncCount && record.value == copy.value)
                continue;
            record = {copy.value, false, copy.syncCount};
            fromCloud.push_back(key);
        }
        // The cloud is written first: if the run ended between the two saves, the device's records
        // would still be marked dirty and be sent again.
        CloudFolder::Save(CLOUD_NAME, cloud);
        StateFile::Save(DEVICE_NAME, device);
        // Raised after both saves, so a handler that calls Get reads the synchronised values and
        // one that calls Put is not overwritten.
        self->OnSyncSuccess.Raise(self.get(), fromCloud);
    });
}

DatasetSync::Client::Client(std::shared_ptr<IdentityPool::Credentials> credentials)
    : credentials(std::move(credentials)) {}

std::shared_ptr<DatasetSync::Dataset> DatasetSync::Client::OpenOrCreateDataset(const std::string& name) {
    return std::make_shared<Dataset>(credentials, name);
}

void DatasetSync::Client::WipeData() {
    // Drops the records of every identity, including changes not yet sent.
    StateFile::Save(DEVICE_NAME, DeviceStore{});
}

} // namespace zorbel
