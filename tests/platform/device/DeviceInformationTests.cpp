/*
 * Checks the identifier kept in a file in the data directory, and the texts that describe the
 * machine. The fixture gives each test its own directory path, lets the code under test create or
 * repair the file, and reads the file back directly to compare. Building a second object on the
 * same directory stands for a later start of the application. The remaining tests feed fixed text
 * to the static helpers, or check only loosely what the real machine reports.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/device/DeviceInformation.h"
#include "platform/log/Log.h"
#include "support/NamedPipe.h"

using Platform::DeviceInformation;
namespace fs = std::filesystem;

namespace {

class DeviceIdFile : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and tests apart. The directory is
        // removed but not created, so the code under test has to make it itself.
        dir = fs::temp_directory_path() / ("numora-device-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string FileText() const {
        std::ifstream in(dir / DeviceInformation::kIdFileName);
        // A missing file reads as an empty string, which no check here accepts as an identifier.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& text) const {
        fs::create_directories(dir);
        std::ofstream(dir / DeviceInformation::kIdFileName) << text;
    }

    fs::path dir;
};

}  // namespace

TEST_F(DeviceIdFile, IsMadeOncePrivatelyAndReusedLater) {
    DeviceInformation first(dir, "1.0");
    const std::string id = first.DeviceUniqueIdentifier();
    EXPECT_TRUE(DeviceInformation::IsUuidV4(id)) << id;
    EXPECT_EQ(first.DeviceUniqueIdentifier(), id);
    EXPECT_EQ(FileText(), id + "\n");
    struct stat info {};
    ASSERT_EQ(stat((dir / DeviceInformation::kIdFileName).c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits: the owner may read and write,
    // and no one else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A new application version must not change the identifier.
    DeviceInformation later(dir, "1.1");
    EXPECT_EQ(later.DeviceUniqueIdentifier(), id);
    // A different directory gives a different identifier, so it comes from the file and not from
    // the hardware.
    EXPECT_NE(DeviceInformation(dir / "other", "1.0").DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdFile, DamagedFileIsReplaced) {
    // The last entry is a well-formed UUID, but its third group starts with 1 where version 4
    // needs a 4, so it must be replaced like the plain garbage. The empty file counts as damaged
    // too.
    for (const std::string& garbage : {std::string("not an id"), std::string(), std::string(5000, 'x'),
                                       std::string("123e4567-e89b-12d3-a456-426614174000")}) {
        Write(garbage);
        Platform::LogCapture log;
        const std::string id = DeviceInformation(dir, "1.0").DeviceUniqueIdentifier();
        EXPECT_TRUE(DeviceInformation::IsUuidV4(id)) << garbage.substr(0, 20);
        EXPECT_EQ(FileText(), id + "\n");
        EXPECT_TRUE(log.Contains("is damaged"));
        // A fresh object must read the repaired file and not generate yet another identifier.
        EXPECT_EQ(DeviceInformation(dir, "1.0").DeviceUniqueIdentifier(), id);
    }
}

TEST_F(DeviceIdFile, UnwritableDataDirectoryStillGivesAStableIdForTheRun) {
    // A plain file where the directory should be: nothing can be created below it, even as root.
    std::ofstream(dir) << "in the way";
    Platform::LogCapture log;
    // The same object is asked twice on purpose: with nothing on disk, the identifier can only be
    // remembered in memory.
    DeviceInformation info(dir, "1.0");
    const std::string id = info.DeviceUniqueIdentifier();
    EXPECT_TRUE(DeviceInformation::IsUuidV4(id));
    EXPECT_EQ(info.DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("could not write"));
}

TEST_F(DeviceIdFile, ANamedPipeInPlaceOfTheFileIsReplacedWithoutWaiting) {
    fs::create_directories(dir);
    TestSupport::NamedPipe pipe(dir / DeviceInformation::kIdFileName);
    Platform::LogCapture log;
    std::string id;
    EXPECT_TRUE(
        pipe.RunsWithoutWaiting([&] { id = DeviceInformation(dir, "1.0").DeviceUniqueIdentifier(); }));
    EXPECT_TRUE(DeviceInformation::IsUuidV4(id));
    // Compares the whole log, so a further line, such as one calling the file damaged, would fail
    // the test.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DeviceInformation: " + pipe.Path().string() +
                                                    " is not a regular file; not read"});
    EXPECT_EQ(FileText(), id + "\n");
}

TEST(DeviceInformation, UuidsAreVersion4AndDiffer) {
    const std::string a = DeviceInformation::NewUuidV4();
    const std::string b = DeviceInformation::NewUuidV4();
    EXPECT_TRUE(DeviceInformation::IsUuidV4(a)) << a;
    EXPECT_NE(a, b);
    // Each entry breaks one rule: empty, a c where the variant digit must be 8, 9, a or b, upper
    // case letters, missing hyphens, and a g as the last digit.
    for (const char* bad :
         {"", "123e4567-e89b-42d3-c456-426614174000", "123E4567-E89B-42D3-A456-426614174000",
          "123e4567e89b42d3a456426614174000", "123e4567-e89b-42d3-a456-42661417400g"})
        EXPECT_FALSE(DeviceInformation::IsUuidV4(bad)) << bad;
}

TEST(DeviceInformation, ReadsTheDistributionName) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    // The value may be in double quotes, single quotes or none, and escaped quotes inside it are
    // unescaped. NAME is not used as a substitute, and a commented line does not count.
    const Case table[] = {
        {"NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Fedora Linux 39'\n", "Fedora Linux 39"},
        {"PRETTY_NAME=Arch\n", "Arch"},
        {"PRETTY_NAME=\"Say \\\"hi\\\"\"", "Say \"hi\""},
        {"NAME=Only\n# PRETTY_NAME=\"commented\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : table) EXPECT_EQ(DeviceInformation::PrettyName(c.text), c.expected) << c.text;
}

TEST(DeviceInformation, DescribesTheMachineWithoutItsHostName) {
    DeviceInformation info(fs::temp_directory_path(), "2.3.4");
    EXPECT_EQ(info.PlatformName(), "Linux");
    EXPECT_EQ(info.ApplicationVersion(), "2.3.4");
    EXPECT_NE(info.OperatingSystem().find("Linux"), std::string::npos) << info.OperatingSystem();
    EXPECT_FALSE(info.DeviceModel().empty());
    char host[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte still ends the string if a
    // long name is cut off.
    if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
        EXPECT_EQ(info.DeviceModel().find(host), std::string::npos);
    }

    EXPECT_EQ(DeviceInformation::ModelFromProductName("ThinkPad X1 Carbon\n"), "ThinkPad X1 Carbon");
    // Blank names and filler texts that board makers leave in place say nothing about the model,
    // so they become "Desktop".
    for (const char* placeholder :
         {"", "  \n", "To Be Filled By O.E.M.", "System Product Name", "Default string"})
        EXPECT_EQ(DeviceInformation::ModelFromProductName(placeholder), "Desktop") << placeholder;
}
