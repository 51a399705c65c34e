#pragma once

#include "platform/scene/Event.h"
#include "platform/services/IdentityPool.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The backend's store of small datasets, one set for each identity of the pool. A dataset is held on the device, in
/// the data folder's "services" folder, and synchronised with its cloud copy on request; the cloud copies lie in the
/// "cloud" folder and outlast a wipe of the game's data. When the device and the cloud have both changed a record since
/// the last synchronisation, the larger number wins, so that a fresh install cannot lower a level restored from the
/// cloud; where either is not a number, the device's value wins.
class DatasetSync : public Service {
public:
    class Client;

    /// One dataset of the identity that the client's credentials hold.
    class Dataset : public std::enable_shared_from_this<Dataset> {
    public:
        /// The dataset, and the keys that the synchronisation brought from the cloud.
        Event<Dataset*, const std::vector<std::string>&> OnSyncSuccess;

        Dataset(std::shared_ptr<IdentityPool::Credentials> credentials, std::string name);

        const std::string& Name() const { return name; }
        /// The device's copy; none when the key is not there.
        std::optional<std::string> Get(const std::string& key) const;
        /// Changes the device's copy; the next synchronisation sends it.
        void Put(const std::string& key, const std::string& value);
        /// Answers on a later frame: the success event on success, a line in the log otherwise.
        void Synchronize();

    private:
        std::shared_ptr<IdentityPool::Credentials> credentials;
        std::string name;
    };

    /// Reaches the datasets of the identity that a credential object holds.
    class Client {
    public:
        explicit Client(std::shared_ptr<IdentityPool::Credentials> credentials);
        std::shared_ptr<Dataset> OpenOrCreateDataset(const std::string& name);
        /// Forgets every dataset held on the device. The cloud copies stay.
        void WipeData();

    private:
        std::shared_ptr<IdentityPool::Credentials> credentials;
    };

    static DatasetSync& Get();

    virtual void SetOffline(bool offline) = 0;
    /// The cloud copy of a record, for the driver.
    virtual std::optional<std::string> CloudValue(const std::string& identityId, const std::string& dataset,
                                                  const std::string& key) const = 0;
};

} // namespace zorbel
