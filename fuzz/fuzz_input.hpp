#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// How the targets that drive the command line or read what a mode wrote turn a fuzz input
// into words and back.
namespace optcolour::fuzz {

inline std::string_view bytes_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The leading words, then the input's bytes split at each 0 byte, as a program's
// arguments: a trailing empty word is left out, since no shell passes one by accident.
inline std::vector<std::string> words_of(std::initializer_list<std::string_view> leading, std::string_view bytes) {
  std::vector<std::string> words(leading.begin(), leading.end());
  for (std::size_t end; (end = bytes.find('\0')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
    words.emplace_back(bytes.substr(0, end));
  }
  if (!bytes.empty()) words.emplace_back(bytes);
  return words;
}

// The words as the argv that parse_command_line() takes; it lives as long as the words.
inline std::vector<const char*> argv_of(const std::vector<std::string>& words) {
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return argv;
}

// Everything written to a temporary file, from its start.
inline std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char bytes[4096];
  for (std::size_t count; (count = std::fread(bytes, 1, sizeof bytes, file)) > 0;) text.append(bytes, count);
  return text;
}

}  // namespace optcolour::fuzz
