// Every escape sequence the program writes comes from one file: no other source file
// of the program holds an escape character in its code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sources = OPTCOLOUR_SOURCE_DIR;
const fs::path sequences_file = sources / "console" / "terminal_sequences.hpp";

// A line without its // comment; string and character literals are kept whole, so a
// "//" inside one does not start a comment.
std::string code_of(const std::string& line) {
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote != 0) {
      if (c == '\\') {
        ++i;
      } else if (c == quote) {
        quote = 0;
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (line.compare(i, 2, "//") == 0) {
      return line.substr(0, i);
    }
  }
  return line;
}

// The lines of a source file whose code writes the escape character in any spelling.
std::vector<std::string> escapes_in(const fs::path& file) {
  static const std::string spellings[] = {"\\x1b", "\\x1B", "\\033", "\\e", "\\u001b", "\\u001B",
                                          "\\x9b", "\\x9B", std::string(1, '\x1b')};
  std::vector<std::string> found;
  std::ifstream in(file);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string code = code_of(line);
    for (const std::string& spelling : spellings) {
      if (code.find(spelling) != std::string::npos) {
        found.push_back(file.filename().string() + ":" + std::to_string(number) + ": " + line);
        break;
      }
    }
  }
  return found;
}

TEST(EscapeSequenceHome, OnlyTheSequencesFileWritesEscapes) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".hpp") continue;
    ++files;
    if (entry.path() == sequences_file) continue;
    for (const std::string& line : escapes_in(entry.path())) ADD_FAILURE() << line;
  }
  EXPECT_GT(files, 30) << "the program's sources were not found in " << sources;
}

TEST(EscapeSequenceHome, TheScanFindsTheSequencesItself) {
  EXPECT_GE(escapes_in(sequences_file).size(), 6u);
  EXPECT_EQ(code_of(R"(  x = "a//b"; // "\x1b[0m")"), R"(  x = "a//b"; )");
}

}  // namespace
