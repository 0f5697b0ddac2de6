// The program is built from rooms, one folder and one library each. What a room may
// include is what keeps them apart: no mode reaches into another or into a basis, the
// colour core knows no basis and no mode, the two bases know only the core, and the
// Python module knows the core and its bases but no mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sources = OPTCOLOUR_SOURCE_DIR;

const std::map<std::string, std::set<std::string>> allowed_rooms = {
    {"output", {"output"}},
    {"console", {"console", "output"}},
    {"colour", {"colour"}},
    {"classic", {"classic", "colour"}},
    {"cie", {"cie", "colour", "output"}},
    {"dialogue", {"dialogue", "colour", "console", "output"}},
    {"table", {"table", "colour", "console", "output"}},
    {"plot", {"plot", "colour", "console", "output"}},
    {"limits", {"limits", "colour", "console", "output"}},
    {"solid", {"solid", "colour", "console", "output"}},
    {"cusps", {"cusps", "colour", "console", "output"}},
    {"cli",
     {"cli", "classic", "cie", "colour", "console", "cusps", "dialogue", "limits", "output", "plot", "solid", "table"}},
    // The Python module is a front end of the core alone: no mode, no console.
    {"python", {"python", "classic", "cie", "colour", "output"}},
};

// Every project include of the room's sources that reaches a room it may not include.
std::vector<std::string> trespasses(const std::string& room, const std::set<std::string>& allowed) {
  static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(sources / room)) {
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include) && !allowed.contains(match[1].str())) {
        found.push_back(room + "/" + entry.path().filename().string() + ":" +
                        std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

TEST(Rooms, EachRoomIncludesOnlyTheRoomsItMay) {
  for (const auto& [room, allowed] : allowed_rooms) {
    for (const std::string& line : trespasses(room, allowed)) ADD_FAILURE() << line;
  }
}

// A folder of src without a place in the table would escape the rule.
TEST(Rooms, EveryFolderOfTheSourceIsARoom) {
  for (const auto& entry : fs::directory_iterator(sources)) {
    if (entry.is_directory()) {
      EXPECT_TRUE(allowed_rooms.contains(entry.path().filename().string())) << entry.path();
    }
  }
}

// Each room's library names its sources, so a file is in the build because it is
// listed, never because it lies in the folder.
TEST(Rooms, NoLibraryGlobsItsSources) {
  const fs::path project = sources.parent_path();
  std::vector<fs::path> lists{project / "CMakeLists.txt"};
  for (const char* folder : {"src", "tests", "tools", "bench", "fuzz"}) {
    for (const auto& entry : fs::recursive_directory_iterator(project / folder)) {
      if (entry.path().filename() == "CMakeLists.txt") lists.push_back(entry.path());
    }
  }
  for (const fs::path& list : lists) {
    std::ifstream in(list);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("GLOB"), std::string::npos) << list;
  }
}

}  // namespace
