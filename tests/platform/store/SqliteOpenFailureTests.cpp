/*
 * Stages conditions under which a store file cannot be opened and checks that Open reports them
 * without harming the file. The usual proof has three parts: the text of the PreferenceStoreError,
 * unchanged bytes, and no ".damaged-" file. Read errors are injected in the test process and have
 * to be uninstalled again, while file size limits, mounts and dropped privileges are set in a
 * child, whose exit code and output the parent judges. The last tests cover stores reached through
 * a symbolic link.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <ostream>

#include <csignal>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/store/FaultInjectingVfs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"
#include "support/ChildProcess.h"
#include "support/CiSkip.h"

namespace fs = std::filesystem;
using Platform::PreferenceStoreError;
using Platform::SqlitePreferenceStore;

namespace {

// A file that cannot be read gives an empty string, which differs from the bytes of a real store
// and so fails the comparisons.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The store is a temporary that is released at the end of the statement, so the test does not hold
// it open when a child opens the file.
void MakeStore(const fs::path& file, int coins) {
    SqlitePreferenceStore::Open(file)->SetInt("Coin", coins);
}

// Opens in a child (where the failure is staged) and prints the error; exit
// 0: it threw PreferenceStoreError, 1: it opened, 77: the stage cannot be set.
TestSupport::ChildResult OpenInChild(const fs::path& file, const std::function<bool()>& stage) {
    return TestSupport::RunInChild([&] {
        // The stage is set after the fork because a lowered limit or a dropped user id would
        // otherwise stay with the test process.
        if (!stage()) return 77;
        Platform::Log::SetConsoleEnabled(false);
        try {
            SqlitePreferenceStore::Open(file);
        } catch (const PreferenceStoreError& e) {
            // The text goes to standard output, where the parent finds it as the child's output.
            std::cout << e.what();
            return 0;
        }
        return 1;
    });
}

// Permission bits do not stop root: such a child gives up root first.
bool DropRoot() {
    // The group goes first: once setuid has given up root, setgid would no longer be permitted. A
    // process that is not root needs no change and counts as staged.
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

void ExpectKeptWithError(const TempDirectory& dir, const TestSupport::ChildResult& child,
                         const fs::path& file, const std::string& bytes, const std::string& reason) {
    ASSERT_TRUE(child.Succeeded()) << child.Describe();
    EXPECT_TRUE(child.output.starts_with("Cannot open preference store \"" + file.string() + "\": "))
        << child.output;
    EXPECT_NE(child.output.find(reason), std::string::npos) << child.output;
    // Compared inside EXPECT_TRUE, so a failure prints the message and not two binary files.
    EXPECT_TRUE(ReadFile(file) == bytes) << "the file must stay as it was";
    for (const auto& name : dir.Names()) EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
}

// A store spread over several pages, so that opening reads each of them.
void MakeLargerStore(const fs::path& file) {
    auto store = SqlitePreferenceStore::Open(file);
    // The transaction is declared after the store and so ends before it, committing all entries at
    // once. The values alone take 200 * 100 = 20000 bytes.
    Platform::PreferenceStore::Transaction unit(*store);
    for (int i = 0; i < 200; ++i) store->SetString("Entry" + std::to_string(i), std::string(100, 'x'));
    store->SetInt("Coin", 255);
}

// The number of reads a clean open of the file makes.
long ReadsOfAnOpen(const fs::path& file) {
    // An empty failure range turns the VFS into a plain counter and sets the count back to zero.
    FaultInjectingVfs::FailReads(0, 0);
    // The store is released within this statement, so reads made while closing it are counted too.
    SqlitePreferenceStore::Open(file);
    const long reads = FaultInjectingVfs::Reads();
    FaultInjectingVfs::Uninstall();
    return reads;
}

TEST(SqliteOpenFailure, AReadThatFailsOnceWhileOpeningIsTriedAgainAndTheStoreKept) {
    TempDirectory dir;
    const fs::path file = dir / SqlitePreferenceStore::FileName;
    MakeLargerStore(file);
    const long reads = ReadsOfAnOpen(file);
    // With only a few reads the loop below would prove little, so the test insists that the open
    // really goes through several.
    ASSERT_GT(reads, 3);
    Platform::Log::SetConsoleEnabled(false);
    for (long n = 1; n <= reads; ++n) {
        // Only read n fails, so a second try finds the file readable. Each read of a clean open
        // gets its turn, from the first to the last.
        FaultInjectingVfs::FailReads(n, 1);
        std::shared_ptr<SqlitePreferenceStore> store;
        EXPECT_NO_THROW(store = SqlitePreferenceStore::Open(file)) << "read " << n;
        // This clears the failure before the store is used, since its open files still go through
        // the wrapper.
        FaultInjectingVfs::Uninstall();
        if (store) {
            EXPECT_EQ(store->GetInt("Coin"), 255) << "read " << n;
        }
        for (const auto& name : dir.Names()) EXPECT_EQ(name.find(".damaged-"), std::string::npos) << n;
    }
    Platform::Log::SetConsoleEnabled(true);
}

TEST(SqliteOpenFailure, AReadErrorThatLastsIsAnErrorThatKeepsTheStore) {
    TempDirectory dir;
    const fs::path file = dir / SqlitePreferenceStore::FileName;
    MakeLargerStore(file);
    const long reads = ReadsOfAnOpen(file);
    // Taken after the counting open, so that anything this open may have changed in the file is
    // part of the comparison.
    const std::string bytes = ReadFile(file);
    // The failure starts at the first, a middle or the last read. The huge count keeps every later
    // read failing, so trying again cannot help.
    for (const long from : {1L, reads / 2, reads}) {
        FaultInjectingVfs::FailReads(from, 1L << 40);
        try {
            SqlitePreferenceStore::Open(file);
            ADD_FAILURE() << "expected an error from read " << from;
        } catch (const PreferenceStoreError& e) {
            const std::string text = e.what();
            EXPECT_TRUE(text.starts_with("Cannot open preference store \"" + file.string() + "\": ")) << text;
            EXPECT_TRUE(text.ends_with("; the file is left as it is")) << text;
        }
        FaultInjectingVfs::Uninstall();
        EXPECT_TRUE(ReadFile(file) == bytes) << "the file must stay as it was";
        for (const auto& name : dir.Names()) EXPECT_EQ(name.find(".damaged-"), std::string::npos) << from;
    }
    // With the system VFS back, the same file opens and still has its entry: the error was about
    // reading, not about the content.
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Coin"), 255);
}

TEST(SqliteOpenFailure, AFullDiskIsAnErrorThatKeepsTheStore) {
    TempDirectory dir;
    const fs::path file = dir / SqlitePreferenceStore::FileName;
    MakeStore(file, 900);
    const std::string bytes = ReadFile(file);

    // Below the 32 KiB the WAL index needs: the state of a disk with a few KB free.
    const auto child = OpenInChild(file, [] {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
        // fails with EFBIG instead, which is the "File too large" in the expected message.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to 16384 bytes; the hard limit is passed back as it was
        // read.
        limit.rlim_cur = 16 * 1024;
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    ExpectKeptWithError(dir, child, file, bytes,
                        "disk I/O error (File too large); the file is left as it is");
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Coin"), 900);
}

TEST(SqliteOpenFailure, AFullTmpfsIsAnErrorThatKeepsTheStore) {
    TempDirectory dir;
    const fs::path mountPoint = dir / "disk";
    fs::create_directory(mountPoint);
    const fs::path file = mountPoint / SqlitePreferenceStore::FileName;
    // The mount lives in the child's own mount namespace and goes with it.
    const auto child = TestSupport::RunInChild([&] {
        // Marking every mount private comes before mounting the tmpfs; otherwise a shared mount
        // tree could pass the new mount on to the parent's namespace. Without the rights for this
        // the child reports 77.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("numora-test", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
            return 77;
        Platform::Log::SetConsoleEnabled(false);
        MakeStore(file, 900);
        const std::string bytes = ReadFile(file);
        {
            std::ofstream fill(mountPoint / "fill", std::ios::binary);
            const std::string block(1024, 'f');
            // Writes 1 KiB blocks until the stream fails because the file system is full. The
            // enclosing block closes the file before its size is changed.
            while (fill.write(block.data(), block.size())) {
            }
        }
        // Gives back 8192 bytes, so the disk has some room but less than the 32 KiB of the WAL
        // index.
        fs::resize_file(mountPoint / "fill", fs::file_size(mountPoint / "fill") - 8 * 1024);
        try {
            SqlitePreferenceStore::Open(file);
            // The checks run in the child because the parent cannot see this mount. The codes tell
            // the failures apart: 1 the store opened, 2 its bytes changed, 3 it was moved aside, 4
            // the entry was gone once there was space again.
            return 1;
        } catch (const PreferenceStoreError& e) {
            std::cout << e.what() << '\n';
        }
        if (ReadFile(file) != bytes) return 2;
        for (const auto& entry : fs::directory_iterator(mountPoint))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) return 3;
        fs::remove(mountPoint / "fill");
        return SqlitePreferenceStore::Open(file)->GetInt("Coin") == 900 ? 0 : 4;
    });
    if (child.exited && child.exitCode == 77)
        NUMORA_SKIP_UNLESS_CI("cannot mount a tmpfs here; the file size limit test stands in");
    ASSERT_TRUE(child.Succeeded()) << child.Describe();
    EXPECT_NE(child.output.find("disk I/O error (No space left on device)"), std::string::npos)
        << child.output;
}

// One case: the modes given to the file and its directory before the child opens the store, and a
// part of the error text they must lead to.
struct Unusable {
    const char* name;
    fs::perms fileMode;
    fs::perms dirMode;
    const char* reason;
};
// Shown by its name, not as the bytes of its pointers.
void PrintTo(const Unusable& c, std::ostream* os) {
    *os << c.name;
}

class UnusableStore : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableStore, IsAnErrorThatKeepsTheStore) {
    TempDirectory root;
    // After dropping root the child is another user and must still be able to pass through this
    // directory; otherwise each case would fail here and not for its own reason.
    fs::permissions(root.Path(), fs::perms::all);
    const fs::path dir = root / "data";
    fs::create_directory(dir);
    const fs::path file = dir / SqlitePreferenceStore::FileName;
    MakeStore(file, 900);
    const std::string bytes = ReadFile(file);
    fs::permissions(file, GetParam().fileMode);
    fs::permissions(dir, GetParam().dirMode);

    const auto child = OpenInChild(file, DropRoot);
    // The modes are restored before any check that can leave the test, so the parent can read the
    // file again and the directory can be cleaned up.
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    if (child.exited && child.exitCode == 77) NUMORA_SKIP_UNLESS_CI("cannot give up root here");
    ASSERT_TRUE(child.Succeeded()) << child.Describe();
    EXPECT_TRUE(child.output.starts_with("Cannot open preference store \"" + file.string() + "\": "))
        << child.output;
    // The reason sets the cases apart: all of them fail to open, but each must say why.
    EXPECT_NE(child.output.find(GetParam().reason), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("the file is left as it is"), std::string::npos) << child.output;
    EXPECT_TRUE(ReadFile(file) == bytes);
    EXPECT_EQ(std::count_if(fs::directory_iterator(dir), fs::directory_iterator(),
                            [](const auto& e) {
                                return e.path().filename().string().find(".damaged-") != std::string::npos;
                            }),
              0);
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Coin"), 900);
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadWrite =
    kReadOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
constexpr fs::perms kOpenDir = fs::perms::all;
// Listing and entering are allowed, creating files is not. That stops SQLite from adding its WAL
// files even though the database file itself is writable.
constexpr fs::perms kClosedDir = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStore,
    ::testing::Values(Unusable{"ReadOnlyFile", kReadOnly, kOpenDir, "it is read-only"},
                      Unusable{"ReadOnlyDirectory", kReadWrite, kClosedDir,
                               "readonly database (the file or its directory is read-only)"},
                      Unusable{"NoPermission", fs::perms::none, kOpenDir, "Permission denied"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SqliteOpenFailure, ALinkedStoreIsOpenedAndWrittenThroughItsLink) {
    TempDirectory dir;
    fs::create_directory(dir / "real");
    const fs::path target = dir / "real" / SqlitePreferenceStore::FileName;
    const fs::path link = dir / SqlitePreferenceStore::FileName;
    MakeStore(target, 5);
    // The target is relative, so it is resolved from the directory of the link and not from the
    // working directory.
    fs::create_symlink("real/prefs.sqlite3", link);
    {
        auto store = SqlitePreferenceStore::Open(link);
        // Path() returns the path given to Open, not the target it resolves to.
        EXPECT_EQ(store->Path(), link);
        EXPECT_EQ(store->GetInt("Coin"), 5);
        store->SetInt("Coin", 6);
        // Read while the store is still open, so the write must have been committed without
        // waiting for the store to close.
        EXPECT_EQ(SqlitePreferenceStore::ReadSnapshot(link)->GetInt("Coin"), 6);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(SqlitePreferenceStore::ReadSnapshot(target)->GetInt("Coin"), 6);
    // The link's directory holds nothing new: SQLite's extra files did not stay behind beside the
    // link.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"prefs.sqlite3", "real"}));

    // A damaged file behind the link is moved aside where it lies; the link stays.
    std::ofstream(target, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
    Platform::Log::SetConsoleEnabled(false);
    // The 4096 filler bytes are no SQLite database. Here, unlike in the failures above, Open
    // starts a new store at the target and the write goes into it.
    SqlitePreferenceStore::Open(link)->SetInt("Coin", 7);
    Platform::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(SqlitePreferenceStore::ReadSnapshot(target)->GetInt("Coin"), 7);
    int aside = 0;
    // The comparison adds 1 for each match. Just one such file may exist, and it lies in the
    // target's directory.
    for (const auto& e : fs::directory_iterator(dir / "real"))
        aside += e.path().filename().string().starts_with("prefs.sqlite3.damaged-");
    EXPECT_EQ(aside, 1);
}

TEST(SqliteOpenFailure, ADanglingLinkIsReportedAndNotReplaced) {
    TempDirectory dir;
    const fs::path link = dir / SqlitePreferenceStore::FileName;
    // Even the directory of the target is missing, so SQLite could not create the file there
    // either.
    fs::create_symlink(dir / "gone" / "prefs.sqlite3", link);
    try {
        SqlitePreferenceStore::Open(link);
        ADD_FAILURE() << "expected an error";
    } catch (const PreferenceStoreError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open preference store \"" + link.string() + "\": it is a symbolic link to \"" +
                      (dir / "gone" / "prefs.sqlite3").string() + "\", which does not exist");
    }
    EXPECT_TRUE(fs::is_symlink(link));
    // Only the link is left in the directory; the failed open created neither the target nor its
    // folder.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.sqlite3"});

    // Even where the link's target could be created.
    fs::remove(link);
    // This target would lie in an existing directory, so an open that creates missing files would
    // succeed through the link. The store must refuse, and the listing below shows that no
    // "elsewhere.sqlite3" came into being.
    fs::create_symlink("elsewhere.sqlite3", link);
    EXPECT_THROW(SqlitePreferenceStore::Open(link), PreferenceStoreError);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.sqlite3"});
}

}  // namespace
