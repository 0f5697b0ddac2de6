#pragma once

#include <string>

#include "console/screen.hpp"

namespace optcolour::console {

// The code page 437 bytes of one screen row, trailing blanks removed.
inline std::string row_text(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= Screen::columns; ++column) {
    text += static_cast<char>(screen.cell(row, column).code);
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace optcolour::console
