// A small program on the console, for the pseudo-terminal tests: a heading, a number
// read and printed back, the program end. With the argument "box" the error box asks
// first whether to go on. Ended by a signal, it ends by that signal once the terminal
// is put back, as the calculator does. Like the calculator, it is in terminal mode
// when standard input and output are terminals, in stream mode otherwise.
#include <string_view>

#include "console/console.hpp"
#include "console/cp437.hpp"
#include "numbers/number_text.hpp"
#include "process/ending_signals.hpp"

using namespace optcolour::console;

int main(int argc, char** argv) {
  Console console(Console::standard_front_end());
  console.clear_screen();
  console.set_palette_colour(0, Rgb{0, 0, 170});
  console.set_foreground(15);
  console.print_text(utf8_to_cp437("Wellenlänge ┌─┐"), true);
  if (argc > 1 && std::string_view(argv[1]) == "box") {
    if (!console.report_error(ErrorCode::out_of_data, 30)) {
      console.finish();
      optcolour::process::end_by_received_signal();
      return 0;
    }
    console.print_text("Weiter", true);
  }
  console.print_text(" Zahl? ", false);
  const auto value = console.read_number_line(Precision::double_precision);
  if (value) {
    console.print_item(optcolour::numbers::number_text(*value) + " ");
    console.print_text("", true);
    console.press_any_key();
  }
  console.finish();
  optcolour::process::end_by_received_signal();
}
