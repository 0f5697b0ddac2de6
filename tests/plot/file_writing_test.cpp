#include "plot/whole_file.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace optcolour::plot {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Failure = std::optional<std::string>;

// A fresh directory for each test, removed afterwards.
class FileWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/optcolour-write-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::set<std::string> entries(const fs::path& directory) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::set<std::string> entries() const { return entries(directory_); }
  // What the link names; empty if it is no link (any longer).
  static fs::path link_target(const fs::path& link) {
    std::error_code not_a_link;
    return fs::read_symlink(link, not_a_link);
  }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path directory_;
};

// The tests of a file written aside and then named, once with each way of keeping it
// until it is complete: unnamed (what this file system allows) and under a temporary
// name (what a file system without unnamed files gets).
class WrittenAside : public FileWriting, public ::testing::WithParamInterface<Staging> {
 protected:
  Failure write_whole(const fs::path& path, std::string_view text) const {
    return write_file_whole(path.string(), text, GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Staging, WrittenAside,
                         ::testing::Values(Staging::unnamed_where_possible, Staging::named),
                         [](const ::testing::TestParamInfo<Staging>& staging) {
                           return staging.param == Staging::named ? "Named" : "Unnamed";
                         });

// The process's file size limit lowered for a while, with SIGXFSZ ignored: a write
// beyond the limit fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    const rlimit limit{bytes, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  void (*old_handler_)(int);
};

// The file holds the whole text, with a created file's usual permissions, and the
// temporary file it was written to is gone; an old file is replaced whole.
TEST_P(WrittenAside, TheFileHoldsTheWholeTextAndNothingElseIsLeft) {
  const fs::path path = directory_ / "picture.svg";
  std::ofstream(path) << "an older and much longer picture";
  const std::string text(100000, 'x');
  EXPECT_EQ(write_whole(path, text), std::nullopt);
  EXPECT_EQ(contents(path), text);
  EXPECT_EQ(entries(), std::set<std::string>{"picture.svg"});

  const mode_t mask = umask(0);
  umask(mask);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// A path that cannot take the file, or a write that fails: the system's message, and
// nothing left behind. A link to a directory is refused as the directory is; the link
// stays.
TEST_P(WrittenAside, AFailureLeavesNoFile) {
  fs::create_directory(directory_ / "taken.svg");
  std::ofstream(directory_ / "taken.svg" / "inside") << "kept";
  fs::create_symlink("taken.svg", directory_ / "link.svg");
  for (const char* name : {"taken.svg", "link.svg"}) {
    EXPECT_EQ(write_whole(directory_ / name, "picture"), "Is a directory") << name;
  }
  EXPECT_EQ(entries(), (std::set<std::string>{"link.svg", "taken.svg"}));
  EXPECT_EQ(contents(directory_ / "taken.svg" / "inside"), "kept");
  EXPECT_EQ(link_target(directory_ / "link.svg"), "taken.svg");

  const auto missing = write_whole(directory_ / "missing" / "a.svg", "picture");
  EXPECT_EQ(missing, "No such file or directory");
  EXPECT_EQ(entries(), (std::set<std::string>{"link.svg", "taken.svg"}));

  // A write that fails half-way, new file or replacement: the one written aside is gone.
  std::ofstream(directory_ / "old.svg") << "old";
  const std::string text(100000, 'x');
  for (const char* name : {"new.svg", "old.svg"}) {
    const FileSizeLimit limit(1000);
    EXPECT_EQ(write_whole(directory_ / name, text), "File too large") << name;
  }
  EXPECT_EQ(entries(), (std::set<std::string>{"link.svg", "old.svg", "taken.svg"}));
  EXPECT_EQ(contents(directory_ / "old.svg"), "old");
}

// A link is followed to the file it names, which is written (or created) there, with the
// temporary file beside it; the links stay links, naming what they named.
TEST_P(WrittenAside, ALinkIsFollowedToItsTarget) {
  struct Case {
    const char* about;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it names
    std::string written;                                     // the path given
    std::string target;                                      // the file that gets the text
  };
  const std::string absolute = (directory_ / "sub" / "target.svg").string();
  const Case cases[] = {
      {"beside it", {{"link.svg", "target.svg"}}, "link.svg", "target.svg"},
      {"relative to the link's directory", {{"sub/link.svg", "../target.svg"}}, "sub/link.svg",
       "target.svg"},
      {"absolute", {{"link.svg", absolute}}, "link.svg", "sub/target.svg"},
      {"a link to a link",
       {{"link.svg", "sub/middle.svg"}, {"sub/middle.svg", "target.svg"}},
       "link.svg",
       "sub/target.svg"},
      {"a link to no file yet", {{"link.svg", "sub/new.svg"}}, "link.svg", "sub/new.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.about);
    fs::create_directory(directory_ / "sub");
    std::ofstream(directory_ / "target.svg") << "old";
    std::ofstream(directory_ / "sub" / "target.svg") << "old";
    for (const auto& [name, target] : c.links) fs::create_symlink(target, directory_ / name);
    const std::set<std::string> before = entries(), before_sub = entries(directory_ / "sub");

    EXPECT_EQ(write_whole(directory_ / c.written, "picture"), std::nullopt);
    EXPECT_EQ(contents(directory_ / c.target), "picture");
    for (const auto& [name, target] : c.links) {
      EXPECT_EQ(link_target(directory_ / name), target) << name;
    }
    std::set<std::string> expected = before, expected_sub = before_sub;
    const fs::path target(c.target);
    (target.has_parent_path() ? expected_sub : expected).insert(target.filename().string());
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(entries(directory_ / "sub"), expected_sub);
    fs::remove_all(directory_ / "sub");
    for (const auto& entry : fs::directory_iterator(directory_)) fs::remove(entry.path());
  }
}

// Beside its target, on another file system than the link, the file is written where it
// can be renamed into place.
TEST_P(WrittenAside, ALinkToAnotherFileSystemIsWrittenBesideItsTarget) {
  char pattern[] = "/dev/shm/optcolour-write-XXXXXX";
  if (mkdtemp(pattern) == nullptr) GTEST_SKIP() << "no /dev/shm here";
  const fs::path other(pattern);
  struct stat here {}, there {};
  const bool apart = stat(directory_.c_str(), &here) == 0 && stat(pattern, &there) == 0 &&
                     here.st_dev != there.st_dev;
  if (!apart) {
    fs::remove_all(other);
    GTEST_SKIP() << "/dev/shm is on the file system of /tmp here";
  }
  std::ofstream(other / "old.svg") << "old";
  for (const std::string name : {"old", "new"}) {
    const fs::path link = directory_ / (name + "-link.svg");
    fs::create_symlink(other / (name + ".svg"), link);
    EXPECT_EQ(write_whole(link, "picture"), std::nullopt) << name;
    EXPECT_EQ(contents(other / (name + ".svg")), "picture") << name;
  }
  EXPECT_EQ(entries(other), (std::set<std::string>{"new.svg", "old.svg"}));
  EXPECT_EQ(entries(), (std::set<std::string>{"new-link.svg", "old-link.svg"}));
  fs::remove_all(other);
}

// An existing file keeps its permissions when the picture replaces it.
TEST_P(WrittenAside, AReplacedFileKeepsItsMode) {
  for (const mode_t mode : {0600, 0664, 0777}) {
    const fs::path path = directory_ / "picture.svg";
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_EQ(write_whole(path, "picture"), std::nullopt);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(contents(path), "picture");
  }
}

// A name of 255 bytes, the most a directory entry takes, is created and replaced; the
// temporary name cannot be the name with something added.
TEST_P(WrittenAside, ANameOfTheGreatestLengthIsWritten) {
  const std::string name = std::string(251, 'n') + ".svg";
  const fs::path path = directory_ / name;
  EXPECT_EQ(write_whole(path, "new"), std::nullopt);
  EXPECT_EQ(contents(path), "new");
  EXPECT_EQ(write_whole(path, "replaced"), std::nullopt);
  EXPECT_EQ(contents(path), "replaced");
  EXPECT_EQ(entries(), std::set<std::string>{name});
}

// Another user than root, for the tests that need a second owner.
constexpr uid_t other_user = 65534;  // nobody
constexpr gid_t other_group = 65534;

// A link in a sticky directory that anyone may write is followed only where the user or
// the directory's owner made it, as the kernel's fs.protected_symlinks has it, even
// where that is off: another user's link there would lead root's picture into any file
// (the victim's 0600 file here) through a name the user cannot foresee being taken.
TEST_P(WrittenAside, ALinkAnotherUserPlantedInASharedDirectoryIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "a second user's link needs root to make";
  const fs::path shared = directory_ / "shared", victim = directory_ / "victim";
  fs::create_directory(shared);
  fs::create_directory(victim);
  std::ofstream(victim / "secret") << "secret";
  ASSERT_EQ(chmod((victim / "secret").c_str(), 0600), 0);
  struct Case {
    const char* about;
    mode_t directory_mode;
    uid_t directory_owner, link_owner;
    Failure failure;
  };
  const Case cases[] = {
      {"another user's link in a sticky shared directory", 01777, 0, other_user, "Permission denied"},
      {"the user's own link there", 01777, 0, 0, std::nullopt},
      {"a link of the directory's owner", 01777, other_user, other_user, std::nullopt},
      {"another user's link where anyone may write but nothing is sticky", 0777, 0, other_user,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.about);
    std::ofstream(victim / "secret") << "secret";
    ASSERT_EQ(chown(shared.c_str(), c.directory_owner, 0), 0);
    ASSERT_EQ(chmod(shared.c_str(), c.directory_mode), 0);
    const fs::path link = shared / "optcolour-600.svg";
    fs::create_symlink("../victim/secret", link);
    ASSERT_EQ(lchown(link.c_str(), c.link_owner, c.link_owner == 0 ? 0 : other_group), 0);
    EXPECT_EQ(write_whole(link, "picture"), c.failure);
    EXPECT_EQ(contents(victim / "secret"), c.failure ? "secret" : "picture");
    EXPECT_EQ(link_target(link), "../victim/secret");
    EXPECT_EQ(entries(shared), std::set<std::string>{"optcolour-600.svg"});
    EXPECT_EQ(entries(victim), std::set<std::string>{"secret"});
    fs::remove(link);
  }
}

// Root replacing another user's file gives the new one that user and group, with the
// old mode; the file stays theirs.
TEST_P(WrittenAside, AFileRootReplacesKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
  const fs::path path = directory_ / "theirs.svg";
  std::ofstream(path) << "old";
  ASSERT_EQ(chown(path.c_str(), other_user, other_group), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(write_whole(path, "picture"), std::nullopt);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, other_user);
  EXPECT_EQ(status.st_gid, other_group);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(contents(path), "picture");
}

// What a non-blocking reader gets of a FIFO while the text is written into it: reads
// until the writing has ended and the FIFO holds no more.
std::string read_while_written(int reader, const std::future<Failure>& writing) {
  std::string received;
  char buffer[65536];
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    const ssize_t count = read(reader, buffer, sizeof buffer);
    if (count > 0) {
      received.append(buffer, static_cast<std::size_t>(count));
    } else if (writing.wait_for(10ms) == std::future_status::ready) {
      // Ended: what the last reads did not take is still in the FIFO.
      ssize_t rest;
      while ((rest = read(reader, buffer, sizeof buffer)) > 0) {
        received.append(buffer, static_cast<std::size_t>(rest));
      }
      break;
    }
  }
  return received;
}

// A FIFO is opened and written, not replaced: its reader gets the whole text, more than
// the FIFO holds at once.
TEST_F(FileWriting, AFifoIsWrittenThroughToItsReader) {
  const fs::path fifo = directory_ / "picture.svg";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string text(300000, 'x');
  std::future<Failure> writing =
      std::async(std::launch::async, [&] { return write_file_whole(fifo.string(), text); });
  const std::string received = read_while_written(reader, writing);
  close(reader);
  EXPECT_EQ(writing.get(), std::nullopt);
  EXPECT_EQ(received.size(), text.size());
  EXPECT_TRUE(received == text);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(entries(), std::set<std::string>{"picture.svg"});
}

// /dev/stdout and /dev/fd/N lead through /proc to an open descriptor, whose file is
// written through after what it holds, not replaced, as standard output would be.
TEST_F(FileWriting, ALinkToAnOpenDescriptorIsWrittenThrough) {
  const fs::path output = directory_ / "output.txt";
  const int descriptor = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(write(descriptor, "before\n", 7), 7);
  const std::string through_proc = "/proc/self/fd/" + std::to_string(descriptor);
  fs::create_symlink(through_proc, directory_ / "picture.svg");
  EXPECT_EQ(write_file_whole((directory_ / "picture.svg").string(), "first\n"), std::nullopt);
  EXPECT_EQ(write_file_whole(through_proc, "second\n"), std::nullopt);
  close(descriptor);
  EXPECT_EQ(contents(output), "before\nfirst\nsecond\n");
  EXPECT_EQ(link_target(directory_ / "picture.svg"), through_proc);
  EXPECT_EQ(entries(), (std::set<std::string>{"output.txt", "picture.svg"}));
}

// A character device is written through and stays the device: the null device takes
// the text, the full one refuses it with the system's message.
TEST_F(FileWriting, ADeviceIsWrittenThroughNotReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  struct Case {
    const char* name;
    dev_t device;
    Failure failure;
  };
  const Case cases[] = {
      {"null", makedev(1, 3), std::nullopt},
      {"full", makedev(1, 7), "No space left on device"},
  };
  for (const Case& c : cases) {
    const fs::path node = directory_ / c.name;
    if (mknod(node.c_str(), S_IFCHR | 0666, c.device) != 0) {
      GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    }
    EXPECT_EQ(write_file_whole(node.string(), "picture"), c.failure) << c.name;
    struct stat status {};
    ASSERT_EQ(lstat(node.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << c.name;
    EXPECT_EQ(status.st_rdev, c.device) << c.name;
  }
  EXPECT_EQ(entries(), (std::set<std::string>{"full", "null"}));
}

}  // namespace
}  // namespace optcolour::plot
