// Reading files defensively and saving them whole, through links, with their
// modes: special files, sizes, links, permissions, read-only files, stale
// temporary files and descriptors.
#include "design/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/measurement.h"
#include "design/model.h"

namespace kordax::design {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kordax-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    static std::string Contents(const std::string& path) {
        std::ostringstream s;
        s << std::ifstream(path, std::ios::binary).rdbuf();
        return s.str();
    }
    static mode_t Mode(const std::string& path) {
        struct stat st;
        EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A FIFO, a socket and a folder in the test's folder.
    std::vector<std::pair<std::string, std::string>> SpecialFiles() const {
        EXPECT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, Path("socket").c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(s);
        fs::create_directory(Path("folder"));
        return {{Path("fifo"), "a FIFO (named pipe), not a regular file"},
                {Path("socket"), "a socket, not a regular file"},
                {Path("folder"), "a folder, not a regular file"}};
    }

    fs::path dir_;
};

Design OneWay(const std::string& name) {
    Design d;
    d.name = name;
    d.ways.resize(1);
    return d;
}

TEST_F(FilesTest, ReadsOnlyRegularFilesAndSaysWhatElseItWasGiven) {
    const std::string text = "20 6 0\n20000 8 45\n";
    Write("woofer.zma", text);
    fs::create_symlink("woofer.zma", Path("link.zma"));
    EXPECT_EQ(ReadFileBounded(Path("link.zma")), text);
    EXPECT_EQ(ReadFileBounded(Write("empty", "")), "");

    for (const auto& special : SpecialFiles()) {
        const auto& [path, says] = special;
        // A FIFO without a writer would block an ordinary open for ever: the
        // watchdog opens its other end to let a blocked reader go on.
        auto read = std::async(std::launch::async, [&special] {
            try {
                ReadMeasurement(special.first, MeasurementKind::Impedance);
                return std::string("read");
            } catch (const MeasurementError& e) {
                return std::string(e.what());
            }
        });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << path << ": blocked";
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(read.get(), path + ": " + says);
        try {
            ReadFileBounded(path);
            ADD_FAILURE() << "read " << path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::NotRegular) << e.what();
        }
    }
    // A device is refused by its type too, without being read.
    try {
        ReadFileBounded("/dev/zero");
        ADD_FAILURE() << "read /dev/zero";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotRegular);
        EXPECT_STREQ(e.what(), "/dev/zero: a character device, not a regular file");
    }
    try {
        LoadDesign(Path("missing.json"));
        ADD_FAILURE() << "read a missing file";
    } catch (const DesignFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  Path("missing.json") + ": cannot open the file (No such file or directory)");
    }
    try {
        ReadFileBounded(Path("missing.json"));
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::Missing);
    }
}

TEST_F(FilesTest, ReadsUpToTheLimitAndNoMore) {
    EXPECT_EQ(ReadFileBounded(Write("ten", "0123456789"), 10), "0123456789");
    try {
        ReadFileBounded(Write("eleven", "0123456789a"), 10);
        ADD_FAILURE() << "read beyond the limit";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::TooLarge);
        EXPECT_STREQ(e.what(),
                     (Path("eleven") + ": larger than 10 bytes, the most a file may have").c_str());
    }
    // The default limit, on a file of holes (no disk space needed); before a
    // single byte of it is read.
    const std::string big = Path("big.zma");
    const int fd = open(big.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(ftruncate(fd, off_t(kMaxFileBytes) + 1), 0);
    close(fd);
    try {
        ReadMeasurement(big, MeasurementKind::Impedance);
        ADD_FAILURE() << "read a file beyond the limit";
    } catch (const MeasurementError& e) {
        EXPECT_EQ(std::string(e.what()), big + ": larger than 16 MiB, the most a file may have");
    }
    ASSERT_EQ(truncate(big.c_str(), off_t(kMaxFileBytes)), 0);
    EXPECT_EQ(ReadFileBounded(big).size(), kMaxFileBytes);
}

TEST_F(FilesTest, SavesThroughLinksToTheirTarget) {
    // A chain: link -> elsewhere/second (relative to its own folder) -> real.json.
    fs::create_directory(Path("elsewhere"));
    const std::string real = Write("real.json", "old");
    fs::create_symlink("../real.json", Path("elsewhere/second"));
    fs::create_symlink("elsewhere/second", Path("link.json"));
    SaveDesign(OneWay("through"), Path("link.json"));
    EXPECT_TRUE(fs::is_symlink(Path("link.json")));
    EXPECT_TRUE(fs::is_symlink(Path("elsewhere/second")));
    EXPECT_EQ(LoadDesign(real).name, "through");
    EXPECT_EQ(SaveTarget(Path("link.json")), Path("elsewhere/../real.json"));
    // A link to a file not made yet makes it.
    fs::create_symlink("new.json", Path("dangling.json"));
    SaveDesign(OneWay("new"), Path("dangling.json"));
    EXPECT_TRUE(fs::is_symlink(Path("dangling.json")));
    EXPECT_EQ(LoadDesign(Path("new.json")).name, "new");
    // A loop of links is refused.
    fs::create_symlink("b", Path("a"));
    fs::create_symlink("a", Path("b"));
    EXPECT_THROW(SaveDesign(OneWay("x"), Path("a")), FileError);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b", "dangling.json", "elsewhere",
                                                   "link.json", "new.json", "real.json"}));
}

TEST_F(FilesTest, KeepsTheModeAndRefusesReadOnlyFiles) {
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        const std::string path = Write("mode.json", "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        SaveDesign(OneWay("kept"), path);
        EXPECT_EQ(Mode(path), mode) << std::oct << mode;
        fs::remove(path);
    }
    // A new file: what open(2) makes under the umask.
    const mode_t mask = umask(027);
    SaveDesign(OneWay("new"), Path("new.json"));
    umask(mask);
    EXPECT_EQ(Mode(Path("new.json")), 0640u);

    // Read-only: refused (even for root, by its mode), unless the caller says
    // to replace it; then it stays read-only.
    const std::string locked = Write("locked.json", "old");
    ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
    try {
        SaveDesign(OneWay("over"), locked);
        ADD_FAILURE() << "replaced a read-only file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::ReadOnly);
        EXPECT_EQ(std::string(e.what()), locked + ": the file is read-only");
    }
    EXPECT_EQ(Contents(locked), "old");
    SaveDesign(OneWay("over"), locked, ReadOnlyFiles::Replace);
    EXPECT_EQ(LoadDesign(locked).name, "over");
    EXPECT_EQ(Mode(locked), 0444u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"locked.json", "new.json"}));
}

TEST_F(FilesTest, RefusesToReplaceWhatIsNotARegularFile) {
    for (const auto& special : SpecialFiles()) {
        const auto& [path, says] = special;
        struct stat before;
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        try {
            SaveDesign(OneWay("x"), path);
            ADD_FAILURE() << "saved over " << path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::NotRegular);
            EXPECT_EQ(std::string(e.what()), path + ": " + says + "; not replaced");
        }
        struct stat after;
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << path;
        EXPECT_EQ(after.st_ino, before.st_ino) << path;
    }
    // A folder that is not there.
    try {
        SaveDesign(OneWay("x"), Path("missing/d.json"));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::Missing) << e.what();
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"fifo", "folder", "socket"}));
}

TEST_F(FilesTest, RemovesStaleTemporaryFilesOfItsOwnOnly) {
    const std::string path = Write("d.json", "old");
    Write(".d.json.kordax-save-Ab12Cd", "killed");   // left by a save that was killed
    Write(".d.json.kordax-save-Ef34Gh", "running");  // another save, still writing
    const int busy = open(Path(".d.json.kordax-save-Ef34Gh").c_str(), O_RDONLY);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);
    Write(".d.json.kordax-save-long-one", "not ours");
    Write(".e.json.kordax-save-Ij56Kl", "another file's");
    Write(".d.json.XXXXXX", "not ours");

    SaveDesign(OneWay("saved"), path);
    close(busy);
    EXPECT_EQ(LoadDesign(path).name, "saved");
    EXPECT_EQ(Entries(), (std::vector<std::string>{".d.json.XXXXXX", ".d.json.kordax-save-Ef34Gh",
                                                   ".d.json.kordax-save-long-one",
                                                   ".e.json.kordax-save-Ij56Kl", "d.json"}));
}

TEST_F(FilesTest, FailedSavesLeaveTheFileAndNoDescriptorOrTemporaryFile) {
    const std::string path = Write("d.json", "old");
    const auto descriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), {});
    };
    const auto before = descriptors();
    // A write that fails half-way: a file size limit (its signal ignored).
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 3; ++i) {
        try {
            SaveFileAtomically(path, std::string(1000, 'x'));
            ADD_FAILURE() << "wrote beyond the file size limit";
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::Failed);
            EXPECT_EQ(std::string(e.what()), path + ": cannot write (File too large)");
        }
    }
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    EXPECT_EQ(descriptors(), before);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"d.json"});
}

}  // namespace
}  // namespace kordax::design
