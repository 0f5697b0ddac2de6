// The table of modes is the one place a mode's command line is written; what repeats it
// by hand (the fuzz dictionary of the command line, the bash completion) is held to it.
#include "cli/mode_table.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "classic/classic_basis.hpp"
#include "cli/command_line.hpp"

namespace optcolour::cli {
namespace {

std::string file_text(const char* path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the bash completion offers for the words, one completion a line, as a set.
std::set<std::string> completions(const std::string& words) {
  const std::string command = "bash -c '. \"" BASH_COMPLETION "\"; COMP_WORDS=(" + words +
                              "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _optcolour; "
                              "printf \"%s\\n\" \"${COMPREPLY[@]}\"'";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::set<std::string> offered;
  char line[256];
  while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string word(line);
    if (!word.empty() && word.back() == '\n') word.pop_back();
    if (!word.empty()) offered.insert(word);
  }
  if (pipe != nullptr) pclose(pipe);
  return offered;
}

// Every option a mode takes, as the completion offers them after "-": the short ones
// of getopt's string and the long ones.
std::set<std::string> options_of(const ModeRow& row) {
  std::set<std::string> options;
  for (const char* c = row.short_options; *c != '\0'; ++c) {
    if (*c != ':') options.insert(std::string("-") + *c);
  }
  for (const std::string& word : long_option_words(row)) options.insert(word);
  return options;
}

TEST(ModeTable, TheCompletionOffersEveryModeAndEachModesOptions) {
  std::set<std::string> mode_words;
  for (const ModeRow& row : mode_table()) {
    if (!row.name.empty()) mode_words.insert(std::string(row.name));
    const std::string words = "optcolour " + std::string(row.name) + (row.name.empty() ? "" : " ") + "-";
    EXPECT_EQ(completions(words), options_of(row)) << "optcolour " << row.name;
  }
  EXPECT_EQ(completions("optcolour \"\""), mode_words);
}

// The dictionary offers the fuzzer every mode word and long option, and no option that
// no mode takes.
TEST(ModeTable, TheFuzzDictionaryHoldsEveryWordAndNoOther) {
  const std::string dictionary = file_text(COMMAND_LINE_DICTIONARY);
  std::set<std::string> offered;
  static const std::regex entry(R"re(^\w+="([^"]*)"$)re", std::regex::multiline);
  for (auto match = std::sregex_iterator(dictionary.begin(), dictionary.end(), entry); match != std::sregex_iterator();
       ++match) {
    offered.insert((*match)[1].str());
  }
  std::set<std::string> taken;
  for (const ModeRow& row : mode_table()) {
    EXPECT_TRUE(row.name.empty() || offered.contains(std::string(row.name))) << row.name;
    for (const std::string& word : long_option_words(row)) {
      EXPECT_TRUE(offered.contains(word)) << word;
      taken.insert(word);
    }
  }
  for (std::string word : offered) {
    if (!word.starts_with("--") || word == "--") continue;
    if (word.ends_with('=')) word.pop_back();
    EXPECT_TRUE(taken.contains(word)) << word << " is offered, but no mode takes it";
  }
}

// A format belongs to the mode that writes the rows: --format given to one mode sets no
// other's, and a mode that writes no rows refuses it.
TEST(ModeTable, EachModesFormatIsItsOwn) {
  const auto parsed = [](std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "optcolour");
    return parse_command_line(arguments);
  };
  const Request table = std::get<Request>(parsed({"table", "--format", "json"}));
  EXPECT_EQ(table.table.format, output::RowFormat::json_lines);
  EXPECT_EQ(table.limits.format, output::RowFormat::csv);
  const Request limits = std::get<Request>(parsed({"limits", "50", "--format=json"}));
  EXPECT_EQ(limits.limits.format, output::RowFormat::json_lines);
  EXPECT_EQ(limits.table.format, output::RowFormat::csv);
  const Request inside = std::get<Request>(parsed({"inside", "--format", "json"}));
  EXPECT_EQ(inside.inside.format, output::RowFormat::json_lines);
  EXPECT_EQ(inside.limits.format, output::RowFormat::csv);
  const Request solid = std::get<Request>(parsed({"solid", "--format", "obj"}));
  EXPECT_EQ(solid.solid.format, solid::MeshFormat::obj);
  EXPECT_EQ(solid.cusps.format, output::RowFormat::csv);
  // A mesh format is the solid's alone.
  EXPECT_TRUE(std::holds_alternative<Refusal>(parsed({"cusps", "--format", "obj"})));
  for (const ModeRow& row : mode_table()) {
    if (row.take_format != nullptr) continue;
    std::vector<const char*> arguments{"--format", "json"};
    if (!row.name.empty()) arguments.insert(arguments.begin(), row.name.data());
    const auto refused = parsed(arguments);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused)) << row.name;
    EXPECT_NE(std::get<Refusal>(refused).line.find("unknown option '--format'"), std::string::npos);
  }
}

// What integrates the spectrum is put on a CIE basis by the command line, whose solid the
// run then gets; a basis without one is refused in the words Python uses too.
TEST(ModeTable, WhatIntegratesTheSpectrumComputesOnACieBasis) {
  const struct {
    std::vector<const char*> arguments;
    bool needs_spectrum;
  } cases[] = {
      {{"limits", "50"}, true},          {{"inside"}, true},         {{"plot", "--limits", "50"}, true},
      {{"plot", "600"}, false},          {{"table"}, false},         {{}, false},
  };
  for (const auto& c : cases) {
    std::vector<const char*> arguments = c.arguments;
    arguments.insert(arguments.begin(), "optcolour");
    const Request request = std::get<Request>(parse_command_line(arguments));
    EXPECT_EQ(row_of(request.mode).needs_spectrum(request), c.needs_spectrum) << arguments.size();
    EXPECT_EQ(request.cie, c.needs_spectrum) << arguments.size();
  }
  const classic::ClassicBasis classic;
  EXPECT_EQ(std::get<std::string>(colour::spectrum_solid(classic)),
            "the classic basis has no spectrum to integrate; choose a CIE basis");
  const auto cie = cie::built_in_basis(cie::observer_of("1931"), "E");
  EXPECT_EQ(std::get<const colour::ObjectColourSolid*>(colour::spectrum_solid(*cie)), cie->object_colours());
}

}  // namespace
}  // namespace optcolour::cli
