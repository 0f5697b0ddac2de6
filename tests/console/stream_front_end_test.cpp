#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "console/console.hpp"

namespace optcolour::console {
namespace {

// A pipe pair around a console in stream mode: the whole input is written (and its end
// reached) before the reads, the transcript is read after.
class StreamConsole {
 public:
  explicit StreamConsole(std::string_view input) {
    EXPECT_EQ(pipe(in_), 0);
    EXPECT_EQ(pipe(out_), 0);
    EXPECT_EQ(write(in_[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(in_[1]);
    in_[1] = -1;
    fcntl(out_[0], F_SETFL, O_NONBLOCK);
    console_ = std::make_unique<Console>(make_stream_front_end(in_[0], out_[1]));
  }
  ~StreamConsole() {
    for (int fd : {in_[0], out_[0], out_[1]}) close(fd);
  }

  Console& console() { return *console_; }
  int input_fd() const { return in_[0]; }
  std::string transcript() {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(out_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
  }

 private:
  int in_[2];
  int out_[2];
  std::unique_ptr<Console> console_;
};

TEST(StreamFrontEnd, LineEndsOfEveryKindAreOneEnterEach) {
  StreamConsole stream("450\r\n12\r3\n\r\nx");
  auto& console = stream.console();
  const double expected[] = {450.0, 12.0, 3.0, 0.0};
  for (double value : expected) {
    console.print_text("? ", false);
    EXPECT_EQ(console.read_number_line(Precision::single), value);
  }
  EXPECT_EQ(console.read_key(), 'x');
  EXPECT_EQ(stream.transcript(), "? 450\n? 12\n? 3\n?\n");
}

TEST(StreamFrontEnd, DelAndBackspaceBothRemoveTheLastCharacter) {
  StreamConsole stream("456\x7f\x7f" "7\b8\r");
  auto& console = stream.console();
  console.print_text("? ", false);
  EXPECT_EQ(console.read_number_line(Precision::single), 48.0);
  console.finish();
  EXPECT_EQ(stream.transcript(), "? 48\n\n");
}

// The Delete key a terminal sends as ESC [ 3 ~ does nothing in the line input, as in
// terminal mode; every other byte is read as before, an ESC among them, and so are the
// bytes of a sequence that only begins like it.
TEST(StreamFrontEnd, TheDeleteKeyIsIgnoredAndEveryOtherByteReadAsBefore) {
  const std::pair<std::string, double> cases[] = {
      {"6001\x1b[3~\r", 6001.0},
      {"60\x1b[3~01\r", 6001.0},
      {"6\x1b\x1b[3~0\r", 60.0},
      {"60\x1b[2~\r", 602.0},
      {"6\x1b[3\r", 63.0},
      {"6\x1b[31~\r", 631.0},
  };
  for (const auto& [input, value] : cases) {
    SCOPED_TRACE(input);
    StreamConsole stream(input);
    EXPECT_EQ(stream.console().read_number_line(Precision::single), value);
  }
}

// As a single key the Delete key is a key without a character, as in terminal mode; an
// ESC alone stays the key 27.
TEST(StreamFrontEnd, TheDeleteKeyIsAKeyWithoutACharacter) {
  StreamConsole stream("\x1b[3~\x1bx");
  EXPECT_EQ(stream.console().read_key(), '\0');
  EXPECT_EQ(stream.console().read_key(), '\x1b');
  EXPECT_EQ(stream.console().read_key(), 'x');
}

TEST(StreamFrontEnd, ReadsNoByteBeyondTheKeyItNeeds) {
  StreamConsole stream("7\nrest");
  EXPECT_EQ(stream.console().read_number_line(Precision::double_precision), 7.0);
  char left[5] = {};
  EXPECT_EQ(read(stream.input_fd(), left, 4), 4);
  EXPECT_STREQ(left, "rest");
}

TEST(StreamFrontEnd, TranscriptHasOneLinePerRowLeftInUtf8WithoutTrailingBlanks) {
  StreamConsole stream("");
  auto& console = stream.console();
  console.print_item(" Wellenl\x84nge   ");
  console.print_text("", true);
  console.print_text(std::string(80, '-'), false);
  console.print_text("", true);
  console.print_text("\xDA\xC4\xBF", true);
  // Rows are handed over together, at the next wait or at the end.
  EXPECT_EQ(stream.transcript(), "");
  console.finish();
  EXPECT_EQ(stream.transcript(), " Wellenlänge\n" + std::string(80, '-') + "\n┌─┐\n\n");
}

// What arrives on fd until it holds the expected text or a generous deadline passes.
std::string arriving(int fd, std::size_t expected_size) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (text.size() < expected_size && std::chrono::steady_clock::now() < deadline) {
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, 50) <= 0) continue;
    char buffer[256];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

TEST(StreamFrontEnd, WhatTheRowHoldsGoesOutBeforeTheProgramWaits) {
  int in[2];
  int out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  Console console(make_stream_front_end(in[0], out[1]));
  std::optional<double> value;
  std::optional<char> key;
  std::thread program([&] {
    console.print_text("? ", false);
    value = console.read_number_line(Precision::single);
    console.print_text("Press any key", false);
    key = console.read_key();
  });
  EXPECT_EQ(arriving(out[0], 1), "?");
  // Keys that have arrived are taken without sending the row in pieces.
  ASSERT_EQ(write(in[1], "12\r", 3), 3);
  EXPECT_EQ(arriving(out[0], 17), " 12\nPress any key");
  ASSERT_EQ(write(in[1], "x", 1), 1);
  program.join();
  EXPECT_EQ(value, 12.0);
  EXPECT_EQ(key, 'x');
  for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
}

struct StreamEndCase {
  const char* name;
  std::string input;
  // Runs the actions; true when the console reported the end the case is about.
  std::function<bool(Console&)> actions;
  std::string transcript;
};

TEST(StreamFrontEnd, EndOfInputClosesAndTheBoxReadsItsAnswer) {
  const StreamEndCase cases[] = {
      {"end of input during a number input", "12",
       [](Console& c) {
         c.print_text("? ", false);
         const bool ended = !c.read_number_line(Precision::single);
         c.print_text("not shown", true);
         return ended && c.closed();
       },
       "? 12\n"},
      {"end of the program", "1\r\nx",
       [](Console& c) {
         c.print_text("? ", false);
         const bool read = c.read_number_line(Precision::single) == 1.0;
         c.press_any_key();
         return read;
       },
       "? 1\n\nPress any key to continue\n"},
      {"Yes by Enter, then No", "q\r\nn",
       [](Console& c) {
         const bool yes = c.report_error(ErrorCode::out_of_data, 30);
         c.print_text("continued", true);
         return yes && !c.report_error(ErrorCode::overflow, 562);
       },
       "Unhandled Error #4\nLine: 30 (in main module)\nOut of DATA\nContinue?\n"
       "continued\n"
       "Unhandled Error #6\nLine: 562 (in main module)\nOverflow\nContinue?\n"
       "\n"},
      {"end of input answers No", "",
       [](Console& c) { return !c.report_error(ErrorCode::path_not_found, 3); },
       "Unhandled Error #76\nLine: 3 (in main module)\nPath not found\nContinue?\n"
       "\n"},
  };
  for (const auto& c : cases) {
    StreamConsole stream(c.input);
    EXPECT_TRUE(c.actions(stream.console())) << c.name;
    stream.console().finish();
    EXPECT_EQ(stream.transcript(), c.transcript) << c.name;
  }
}

}  // namespace
}  // namespace optcolour::console
