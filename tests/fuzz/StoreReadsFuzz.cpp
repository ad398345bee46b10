// A store file of any bytes: opening it either reads it or sets it aside as
// damaged, and every typed read of its entries gives a value or the default.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "platform/log/Log.h"
#include "platform/store/SqlitePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = [] {
        Platform::Log::SetConsoleEnabled(false);
        auto path =
            std::filesystem::temp_directory_path() / ("numora-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / Platform::SqlitePreferenceStore::FileName;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        auto store = Platform::SqlitePreferenceStore::Open(file);
        for (const std::string& key : store->KeysWithPrefix("")) {
            (void)store->GetInt(key, 1);
            (void)store->GetFloat(key, 1.0f);
            (void)store->GetString(key, "default");
        }
        store->SetInt("Coin", 7);
        if (store->GetInt("Coin", 0) != 7) std::abort();
    } catch (const Platform::PreferenceStoreError&) {
        // A file that cannot be opened is reported, as it should be.
    }
    return 0;
}
