#pragma once

// Every escape sequence the program writes to a terminal, and nothing else, comes from
// this file: the program's whole contract with the terminal.
//
//   ESC [ 22 ; 0 t          push the window title (put back by ESC [ 23 ; 0 t at the end)
//   ESC ] 0 ; Untitled BEL  set the window title
//   ESC [ ? 1049 h          save the cursor, switch to the alternate screen
//   ESC [ ? 1049 l          back to the main screen, cursor as it was
//   ESC [ ? 7 l / 7 h       automatic wrap off while drawing / back on at the end
//   ESC [ ? 25 l / 25 h     hide / show the text cursor
//   ESC [ 2 J               clear the whole terminal (start, resize, size notice,
//                           going on after a stop)
//   ESC [ row ; col H       move the cursor, 1-based (start of a redrawn row, the
//                           screen's cursor, shown or not, a line of the size notice)
//   ESC [ 0 ; f ; b m       reset attributes, then foreground and background among the
//                           16 standard colours: f 30-37 or 90-97, b 40-47 or 100-107
//   ESC [ 0 ; 38;2;r;g;b ; 48;2;r;g;b m
//                           the same in 24-bit colour, where COLORTERM says the
//                           terminal has it ("truecolor" or "24bit")
//   ESC [ 0 ; ... ; 7 m     either, inverse (the focused button of the error box)
//   ESC [ 0 m               reset attributes (size notice, the end); with NO_COLOR
//                           set this and ESC [ 0 ; 7 m are the only attributes
//   CAN                     cancels an escape sequence left unfinished by a frame
//                           given up on a stalled terminal, before the end's sequences
//
// Cells are written as the UTF-8 glyphs of their code page 437 bytes. Nothing else is
// written: no queries, so nothing but keys comes back from the terminal.

#include <string>
#include <string_view>

#include "console/screen.hpp"

namespace optcolour::console::terminal_sequence {

// Title pushed and set, alternate screen, no automatic wrap (a glyph in column 80 must
// not move the cursor on), cursor hidden, default attributes, terminal cleared.
inline constexpr std::string_view enter_program =
    "\x1b[22;0t\x1b]0;Untitled\x07\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
// After a stop the program did not leave for (SIGSTOP): the alternate screen, no wrap
// and no cursor once more, whatever the shell did meanwhile; the title is still pushed.
inline constexpr std::string_view take_screen_again = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
// Default attributes, cursor shown, wrap back on, main screen, title popped.
inline constexpr std::string_view leave_program = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l\x1b[23;0t";

inline constexpr std::string_view hide_cursor = "\x1b[?25l";
inline constexpr std::string_view show_cursor = "\x1b[?25h";
inline constexpr std::string_view reset_attributes = "\x1b[0m";
inline constexpr std::string_view clear = "\x1b[2J";
inline constexpr std::string_view cancel = "\x18";

inline std::string move_to(int row, int column) {
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

enum class ColourDepth { none, standard, direct };

// The standard colour nearest to a colour: the colour itself for every colour of the
// standard palette, so the screen's white on blue stays white on blue.
inline int nearest_standard_colour(Rgb colour) {
  const auto distance = [colour](Rgb other) {
    const auto square = [](int d) { return d * d; };
    return square(colour.red - other.red) + square(colour.green - other.green) +
           square(colour.blue - other.blue);
  };
  int nearest = 0;
  for (int index = 1; index < static_cast<int>(standard_palette.size()); ++index) {
    if (distance(standard_palette[index]) < distance(standard_palette[nearest])) nearest = index;
  }
  return nearest;
}

// The terminal's number of a standard colour, from base (30 foreground, 40
// background): the PC counts blue, green, red where the terminal counts red, green,
// blue, and the bright half lies 60 further on.
inline int standard_colour_parameter(int pc_colour, int base) {
  constexpr int terminal_order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return base + terminal_order[pc_colour % 8] + (pc_colour >= 8 ? 60 : 0);
}

// The attributes of one cell: reset, then its colours as deep as the terminal shows
// them, then inverse if asked for.
inline std::string attributes(Rgb foreground, Rgb background, bool inverse, ColourDepth depth) {
  const auto rgb = [](Rgb c) {
    return std::to_string(c.red) + ';' + std::to_string(c.green) + ';' + std::to_string(c.blue);
  };
  std::string out = "\x1b[0";
  if (depth == ColourDepth::standard) {
    out += ';' + std::to_string(standard_colour_parameter(nearest_standard_colour(foreground), 30));
    out += ';' + std::to_string(standard_colour_parameter(nearest_standard_colour(background), 40));
  } else if (depth == ColourDepth::direct) {
    out += ";38;2;" + rgb(foreground) + ";48;2;" + rgb(background);
  }
  if (inverse) out += ";7";
  out += 'm';
  return out;
}

}  // namespace optcolour::console::terminal_sequence
