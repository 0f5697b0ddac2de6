/*
 * Tests the Console against a scripted front end that feeds keys from a queue, answers the error
 * box from a second queue and appends to one notes string each thing the console asked of it:
 * bells, discards, box texts and, at finish, the first and last screen rows. make_console hands
 * the front end to the Console but keeps a raw pointer, so a test can set keys, answers or closed
 * beforehand and read notes and cursor_shown afterwards. The cases cover typed-ahead reading, the
 * bell key, the error box text for each code, and every way a run ends, after which further
 * actions must leave no trace.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "screen_row_text.hpp"

namespace optcolour::console {
namespace {

// A window that types the keys it was given and then is closed; it notes what the
// console asked of it, and on finish the screen's first and last rows.
class ScriptedFrontEnd final : public FrontEnd {
 public:
  // Consumed front first by wait_key; running out of keys is what closes the window.
  std::deque<Key> keys;
  std::deque<bool> answers;  // for the error box; none left: No
  // Once true, every later wait_key returns nothing and close_requested reports true; a test may
  // set it before any action.
  bool closed = false;
  // Tests compare this string whole, so each override appends complete lines ending in a newline
  // and the order of calls shows.
  std::string notes;
  // One entry per show call, in call order.
  std::vector<bool> cursor_shown;

  void show(const Screen&, bool cursor_visible) override { cursor_shown.push_back(cursor_visible); }
  void row_left(const Screen&, int) override {}
  // Closing is set before the check, so the call that finds the queue empty already returns
  // nothing: with keys "ab", the third call ends the input.
  std::optional<Key> wait_key(const Screen&) override {
    if (keys.empty()) closed = true;
    if (closed) return std::nullopt;
    const Key key = keys.front();
    keys.pop_front();
    return key;
  }
  void discard_typed_keys() override {
    // Records how many keys were still queued, e.g. "discard 2" when press_any_key leaves "ab"
    // unread.
    notes += "discard " + std::to_string(keys.size()) + "\n";
    keys.clear();
  }
  bool close_requested() override { return closed; }
  void pause_for_bell() override { notes += "bell\n"; }
  bool ask_yes_no(const Screen&, std::string_view caption,
                  std::span<const std::string> lines) override {
    notes += std::string(caption) + "\n";
    for (const auto& line : lines) notes += line + "\n";
    // With no answers queued the box is answered No, which ends the program in the "No in the
    // error box" case.
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void finish(const Screen& screen) override {
    // Only rows 1 and 25 are kept: the first shows what was printed, the last the "Press any key"
    // prompt.
    notes += "finish\nrow 1: " + row_text(screen, 1) + "\nrow 25: " + row_text(screen, 25) + "\n";
  }
};

std::deque<Key> keys_of(std::string_view typed) {
  std::deque<Key> keys;
  // Each byte becomes a key with that character, so '\r' ends a line and '\a' rings the bell.
  for (char c : typed) keys.push_back(Key{static_cast<std::uint8_t>(c)});
  return keys;
}

struct ConsoleFixture {
  ScriptedFrontEnd* front_end;
  std::unique_ptr<Console> console;
};

ConsoleFixture make_console(std::deque<Key> keys) {
  auto front_end = std::make_unique<ScriptedFrontEnd>();
  front_end->keys = std::move(keys);
  // The pointer is taken before the move, after which front_end holds nothing.
  ScriptedFrontEnd* seen = front_end.get();
  return {seen, std::make_unique<Console>(std::move(front_end))};
}

TEST(ConsoleReading, KeysTypedAheadReachTheReadsInOrder) {
  // Typed ahead as one queue: "1,5" then Enter, a key without a character, an empty line, two
  // "0.1" lines and "x".
  std::deque<Key> keys = keys_of("1,5\r");
  keys.push_back(Key{0, 0x48});
  for (const Key key : keys_of("\r0.1\r0.1\rx")) keys.push_back(key);
  auto [front_end, console] = make_console(keys);

  console->print_text("? ", false);
  EXPECT_EQ(console->read_number_line(Precision::single), 15.0);
  EXPECT_EQ(row_text(console->screen(), 1), "? 15");
  // A key without a character is skipped by the line input and read as code 0.
  EXPECT_EQ(console->read_key(), '\0');
  EXPECT_EQ(console->read_number_line(Precision::single), 0.0);
  EXPECT_EQ(console->read_number_line(Precision::single), static_cast<double>(0.1f));
  EXPECT_EQ(console->read_number_line(Precision::double_precision), 0.1);
  EXPECT_EQ(console->read_key(), 'x');

  // Four lines ended by Enter leave the cursor on row 5, and the empty line leaves row 2 blank.
  EXPECT_EQ(console->screen().cursor_row(), 5);
  EXPECT_EQ(console->screen().cursor_column(), 1);
  EXPECT_EQ(row_text(console->screen(), 2), "");
  // The cursor shows while a number is typed, and not once the line is ended.
  EXPECT_TRUE(front_end->cursor_shown[1]);
  EXPECT_FALSE(front_end->cursor_shown.back());
}

TEST(ConsoleReading, BellKeyPausesWithoutChangingTheLine) {
  // The bell between two digits only adds a note; the number still reads 45.
  auto [front_end, console] = make_console(keys_of("4\a5\r"));
  EXPECT_EQ(console->read_number_line(Precision::single), 45.0);
  EXPECT_EQ(front_end->notes, "bell\n");
  EXPECT_EQ(row_text(console->screen(), 1), "45");
}

TEST(ConsoleErrorBox, CaptionAndLinesForEveryCode) {
  struct BoxCase {
    ErrorCode code;
    int listing;
    const char* text;
  };
  const BoxCase cases[] = {
      {ErrorCode::out_of_data, 30, "Unhandled Error #4\nLine: 30 (in main module)\nOut of DATA\n"},
      {ErrorCode::overflow, 562, "Unhandled Error #6\nLine: 562 (in main module)\nOverflow\n"},
      {ErrorCode::bad_file_name_or_number, 7,
       "Unhandled Error #52\nLine: 7 (in main module)\nBad file name or number\n"},
      {ErrorCode::file_not_found, 3, "Unhandled Error #53\nLine: 3 (in main module)\nFile not found\n"},
      {ErrorCode::device_unavailable, 3,
       "Unhandled Error #68\nLine: 3 (in main module)\nDevice unavailable\n"},
      {ErrorCode::permission_denied, 3,
       "Unhandled Error #70\nLine: 3 (in main module)\nPermission denied\n"},
      {ErrorCode::path_file_access_error, 12,
       "Unhandled Error #75\nLine: 12 (in main module)\nPath/File access error\n"},
      {ErrorCode::path_not_found, 3, "Unhandled Error #76\nLine: 3 (in main module)\nPath not found\n"},
  };
  for (const auto& c : cases) {
    // A fresh console for each code, answering Yes, so notes hold only this box's caption, listing
    // line, message and question.
    auto [front_end, console] = make_console({});
    front_end->answers = {true};
    console->report_error(c.code, c.listing);
    EXPECT_EQ(front_end->notes, std::string(c.text) + "Continue?\n");
  }
}

struct EndCase {
  const char* name;
  std::string keys;
  bool closed_at_start;
  // Runs the actions; true when the console reported the end the case is about.
  std::function<bool(Console&)> actions;
  std::string notes;
};

// After the end the program only finishes: the console does nothing more, and its
// last look is the screen as the end found it.
TEST(ConsoleEnds, EveryWayOutIsReportedAndLaterActionsDoNothing) {
  const EndCase cases[] = {
      {"end of the program after a key", "ab", false,
       [](Console& c) {
         c.print_text("last line", true);
         c.press_any_key();
         return true;
       },
       "discard 2\nfinish\nrow 1: last line\nrow 25: Press any key to continue\n"},
      {"window closed while waiting for the last key", "", false,
       [](Console& c) {
         c.press_any_key();
         return true;
       },
       "discard 0\nfinish\nrow 1: \nrow 25: Press any key to continue\n"},
      {"window closed during a number input", "12", false,
       [](Console& c) {
         c.print_text("? ", false);
         // Keys "12" run out before Enter, so the read yields nothing and row 1 keeps "? 12" at
         // finish.
         const bool ended = !c.read_number_line(Precision::single);
         c.print_text("not shown", true);
         return ended && c.closed();
       },
       "finish\nrow 1: ? 12\nrow 25: \n"},
      {"window closed while waiting for a key", "", false,
       [](Console& c) {
         const bool ended = !c.read_key();
         c.print_text("not shown", true);
         return ended && c.closed();
       },
       "finish\nrow 1: \nrow 25: \n"},
      {"window closed before an action", "", true,
       [](Console& c) {
         c.print_item("not shown");
         c.press_any_key();
         return c.closed() && !c.report_error(ErrorCode::overflow, 562);
       },
       "finish\nrow 1: \nrow 25: \n"},
      {"No in the error box", "", false,
       [](Console& c) {
         c.print_text("shown", false);
         return !c.report_error(ErrorCode::out_of_data, 30);
       },
       "Unhandled Error #4\nLine: 30 (in main module)\nOut of DATA\nContinue?\n"
       "finish\nrow 1: shown\nrow 25: \n"},
  };
  for (const auto& c : cases) {
    auto [front_end, console] = make_console(keys_of(c.keys));
    front_end->closed = c.closed_at_start;
    EXPECT_TRUE(c.actions(*console)) << c.name;
    // Called even after the end was reported; the expected notes hold a single finish, so a second
    // one must do nothing.
    console->finish();
    EXPECT_EQ(front_end->notes, c.notes) << c.name;
  }
}

}  // namespace
}  // namespace optcolour::console
