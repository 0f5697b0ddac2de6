#include "plot/file_writing.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace optcolour::plot {
namespace {

namespace fs = std::filesystem;

// A fresh directory for each test, removed afterwards.
class FileWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/optcolour-write-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path directory_;
};

// The file holds the whole text, with a created file's usual permissions, and the
// temporary file it was written to is gone; an old file is replaced whole.
TEST_F(FileWriting, TheFileHoldsTheWholeTextAndNothingElseIsLeft) {
  const fs::path path = directory_ / "picture.svg";
  std::ofstream(path) << "an older and much longer picture";
  const std::string text(100000, 'x');
  EXPECT_EQ(write_file_whole(path.string(), text), std::nullopt);
  EXPECT_EQ(contents(path), text);
  EXPECT_EQ(entries(), std::set<std::string>{"picture.svg"});

  const mode_t mask = umask(0);
  umask(mask);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// A path that cannot take the file: the system's message, and nothing left behind.
TEST_F(FileWriting, AFailureLeavesNoFile) {
  fs::create_directory(directory_ / "taken.svg");
  std::ofstream(directory_ / "taken.svg" / "inside") << "kept";
  const auto in_the_way = write_file_whole((directory_ / "taken.svg").string(), "picture");
  ASSERT_TRUE(in_the_way.has_value());
  EXPECT_EQ(*in_the_way, "Is a directory");
  EXPECT_EQ(entries(), std::set<std::string>{"taken.svg"});
  EXPECT_EQ(contents(directory_ / "taken.svg" / "inside"), "kept");

  const auto missing = write_file_whole((directory_ / "missing" / "a.svg").string(), "picture");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(*missing, "No such file or directory");
  EXPECT_EQ(entries(), std::set<std::string>{"taken.svg"});
}

}  // namespace
}  // namespace optcolour::plot
