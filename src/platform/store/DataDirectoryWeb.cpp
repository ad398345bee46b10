#include "platform/store/DataDirectory.h"

#include "platform/store/SqlitePreferenceStore.h"

// The page's glue (web/numora-pre.js) mounted the data folder on IndexedDB
// and filled it before the game started; this copies it back, batched.
extern "C" void numora_keep_data();

namespace Platform {

// The data folder lives in the page's memory: after every committed write of
// the store (a pass, a batch save, a purchase, a claim) it is copied to
// IndexedDB, and the page copies it again when it hides or goes.
std::filesystem::path DataDirectory::Open(const std::optional<std::string>& dataDirOption) {
    const std::filesystem::path directory = Prepare(Resolve(dataDirOption));
    SqlitePreferenceStore::SetCommitListener([] { numora_keep_data(); });
    return directory;
}

}  // namespace Platform
