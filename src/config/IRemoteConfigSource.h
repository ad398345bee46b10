#pragma once

#include <string>

#include "config/RemoteConfigValue.h"

namespace Game::Models {

// What the catalogue needs of the remote configuration once fetched values
// are in force: the value of a key, with its source. The remote
// configuration controller installs one with Config::SetRemoteSource.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;
    virtual RemoteConfigValue GetConfig(const std::string& key) const = 0;
};

}  // namespace Game::Models
