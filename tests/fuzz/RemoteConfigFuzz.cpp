// A fetched configuration or a cache file of any bytes: the document is
// either refused with a reason or accepted with values its own JSON reads
// back to, and a cache is either refused or written back to the same cache.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigCache.h"
#include "platform/remoteconfig/RemoteConfigDocument.h"

namespace {

using Platform::RemoteConfig::RemoteConfigCache;
using Platform::RemoteConfig::RemoteConfigDocument;
using Platform::RemoteConfig::ValueKind;
using Platform::RemoteConfig::ValueKinds;

const ValueKinds& Kinds() {
    static const ValueKinds kinds = {{"MaxDifficulty", ValueKind::Integer},
                                     {"SeedMove", ValueKind::Integer},
                                     {"DailyGiftChanceOne", ValueKind::Float},
                                     {"ShowAndroid", ValueKind::Boolean},
                                     {"UpdateMessage", ValueKind::String}};
    return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Platform::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text = Fuzz::Text(data, size);

    std::string error;
    if (const auto document = RemoteConfigDocument::Parse(text, Kinds(), &error)) {
        if (size > RemoteConfigDocument::MaxBytes) std::abort();
        const auto again = RemoteConfigDocument::Parse(document->Json(), Kinds());
        if (!again || again->Values() != document->Values() || again->Json() != document->Json())
            std::abort();
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }

    if (const auto cached = RemoteConfigCache::Deserialize(text)) {
        const auto again = RemoteConfigCache::Deserialize(RemoteConfigCache::Serialize(*cached));
        if (!again || !(*again == *cached)) std::abort();
    }
    return 0;
}
