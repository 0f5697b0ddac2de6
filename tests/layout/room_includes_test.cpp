// The program is built from rooms, one folder and one library each. What a room may
// include is what keeps them apart: no mode reaches into another or into a basis, the
// colour core knows no basis and no mode, the two bases know only the core (and the CIE
// basis the grammar of lines that lamp files share with `inside`), and the Python module
// knows the core and its bases but no mode. The rule has one source, the USES each room's
// CMakeLists.txt gives: what a room links is what it may include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sources = OPTCOLOUR_SOURCE_DIR;

// Each room may include itself and the rooms it uses, as its CMakeLists.txt records them:
// "table: colour numbers output process" a line.
std::map<std::string, std::set<std::string>> read_allowed_rooms() {
  std::map<std::string, std::set<std::string>> rooms;
  std::ifstream in(ROOM_USES_FILE);
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string room = line.substr(0, colon);
    std::set<std::string>& allowed = rooms[room];
    allowed.insert(room);
    std::istringstream uses(line.substr(colon + 1));
    for (std::string used; uses >> used;) allowed.insert(used);
  }
  return rooms;
}

const std::map<std::string, std::set<std::string>> allowed_rooms = read_allowed_rooms();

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

// A mode's room is one that holds a *_mode.hpp. Only the command line may use a mode;
// no mode uses another, and only the dialogue uses the console (the others read numbers
// and signals from rooms of their own).
bool is_mode_room(const std::string& room) {
  for (const auto& entry : fs::directory_iterator(sources / room)) {
    if (entry.path().filename().string().ends_with("_mode.hpp")) return true;
  }
  return false;
}

TEST(Rooms, NoModeUsesAnotherAndOnlyTheDialogueUsesTheConsole) {
  ASSERT_TRUE(is_mode_room("dialogue") && is_mode_room("table") && !is_mode_room("colour"));
  for (const auto& [room, allowed] : allowed_rooms) {
    for (const std::string& used : allowed) {
      if (used == room || !fs::is_directory(sources / used)) continue;
      if (room != "cli") {
        EXPECT_FALSE(is_mode_room(used)) << room << " uses the mode " << used;
      }
      if (used == "console") {
        EXPECT_EQ(room, "dialogue") << room << " uses the console";
      }
    }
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
