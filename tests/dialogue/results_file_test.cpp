// The results file's account of a run, which the note after the screen and the line on
// standard error give: how many records it holds, and what kept the others out. Real
// files, devices and directories.
#include "dialogue/results_file.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace optcolour::dialogue {
namespace {

using Change = std::function<void(const std::string& path)>;

struct SummaryCase {
  const char* name;
  Change before_opening;
  Change after_writing;  // what another program did to the path while it ran
  const char* summary;   // {path} stands for the file's full path
  bool lost;
};

TEST(ResultsFile, SummaryNamesWhatReachedTheFileAndWhatKeptTheRestOut) {
  const auto replace = [](const std::string& path) {
    std::filesystem::rename(path, path + ".old");
    std::ofstream(path) << "another program's";
  };
  const SummaryCase cases[] = {
      {"every record written", {}, {}, "Results of 2 calculations: {path}", false},
      {"directory in the way", [](const std::string& path) { std::filesystem::create_directory(path); }, {},
       "No results: {path} could not be opened: Is a directory", true},
      {"full device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/full", path); }, {},
       "Results of 0 calculations: {path}; 2 could not be written: No space left on device", true},
      {"removed", {}, [](const std::string& path) { std::filesystem::remove(path); },
       "Results of 2 calculations: not in {path}, which was removed or replaced while the program ran",
       false},
      {"replaced", {}, replace,
       "Results of 2 calculations: not in {path}, which was removed or replaced while the program ran",
       false},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    char pattern[] = "/tmp/optcolour-results-XXXXXX";
    const std::string directory = mkdtemp(pattern);
    const std::string path = directory + "/dedazovo.dat";
    if (c.before_opening) c.before_opening(path);
    {
      ResultsFile file(path);
      file.open();
      for (const char* record : {"first", "second"}) {
        file.write_line({record});
        file.end_record();
      }
      if (c.after_writing) c.after_writing(path);
      file.close();
      std::string expected = c.summary;
      expected.replace(expected.find("{path}"), 6, path);
      EXPECT_EQ(file.summary(), expected);
      EXPECT_EQ(file.lost(), c.lost);
      // A CIE basis is named; the classic tables' note names none.
      const std::string named = file.summary("CIE 1964 10\u00b0, D65");
      if (!named.starts_with("No results")) {
        EXPECT_NE(named.find(" on CIE 1964 10\u00b0, D65: "), std::string::npos) << named;
      }
    }
    std::filesystem::remove_all(directory);
  }
}

}  // namespace
}  // namespace optcolour::dialogue
