#include "platform/store/DataDirectory.h"

namespace Platform {

// Every committed write is on disk already: nothing more to keep.
std::filesystem::path DataDirectory::Open(const std::optional<std::string>& dataDirOption) {
    return Prepare(Resolve(dataDirOption));
}

}  // namespace Platform
