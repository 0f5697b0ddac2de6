// The buffered writer: whole appends in order, the first failure kept with nothing
// written after it, a full non-blocking pipe waited for, a gone reader an EPIPE.
#include "output/writer.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace optcolour::output {
namespace {

constexpr std::size_t buffer = Writer::buffer_size;

std::size_t file_size(int fd) {
  struct stat status {};
  fstat(fd, &status);
  return static_cast<std::size_t>(status.st_size);
}

std::string file_text(int fd) {
  std::string text(file_size(fd), '\0');
  EXPECT_EQ(pread(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  return text;
}

// Bytes that differ from piece to piece and within a piece, so that a lost, doubled or
// misplaced stretch shows.
std::string piece(std::size_t size, char first) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(first + i % 23);
  return text;
}

// Each append goes out whole or stays whole, never cut at the buffer's size: a row
// appended whole is written whole.
TEST(Writer, WritesWhatWasAppendedWholeOnceABufferIsGathered) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const int fd = fileno(file);
  struct Step {
    std::size_t appended;
    std::size_t written;  // in the file afterwards
  };
  const Step steps[] = {
      {1, 0},                           // gathered
      {buffer - 2, 0},                  // one byte short of a buffer
      {1, buffer},                      // the buffer full: out it goes
      {buffer - 1, buffer},             // short of a buffer again
      {7, 2 * buffer + 6},              // past it: the whole append goes out, not a cut one
      {2 * buffer + 5, 4 * buffer + 11},  // larger than the buffer: out whole
  };
  Writer out(fd);
  std::string expected;
  char first = 'A';
  for (const Step& step : steps) {
    const std::string text = piece(step.appended, first++);
    out.append(text);
    expected += text;
    EXPECT_EQ(file_size(fd), step.written) << "after appending " << step.appended;
  }
  EXPECT_EQ(out.flush(), 0);
  EXPECT_EQ(file_text(fd), expected);
  EXPECT_EQ(out.flush(), 0);  // nothing gathered: nothing written twice
  EXPECT_EQ(file_size(fd), expected.size());
  std::fclose(file);
}

// The writer's descriptor is closed at first and a file later takes its number: the
// file must get nothing, as what would follow the gap is not the text.
TEST(Writer, KeepsTheFirstFailureAndWritesNothingAfterIt) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const int closed = dup(fileno(file));
  ASSERT_GE(closed, 0);
  close(closed);
  Writer out(closed);
  out.append("first");
  EXPECT_EQ(out.flush(), EBADF);
  ASSERT_EQ(dup2(fileno(file), closed), closed);
  out.append(piece(buffer + 1, 'a'));
  EXPECT_EQ(out.error(), EBADF);
  EXPECT_EQ(out.flush(), EBADF);
  EXPECT_EQ(file_size(fileno(file)), 0u);
  close(closed);
  std::fclose(file);
}

// A pipe inherited non-blocking whose reader comes late fills at once (EAGAIN): the
// writer waits for room instead of failing.
TEST(Writer, WaitsForRoomInAFullNonBlockingPipe) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  fcntl(pipe_ends[1], F_SETPIPE_SZ, 4096);
  fcntl(pipe_ends[1], F_SETFL, O_NONBLOCK);
  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    char bytes[4096];
    for (ssize_t count; (count = read(pipe_ends[0], bytes, sizeof bytes)) > 0;) {
      received.append(bytes, static_cast<std::size_t>(count));
    }
  });
  const std::string text = piece(3 * buffer + 7, '0');
  {
    Writer out(pipe_ends[1]);
    out.append(text);
    EXPECT_EQ(out.flush(), 0);
  }
  close(pipe_ends[1]);
  reader.join();
  close(pipe_ends[0]);
  EXPECT_EQ(received.size(), text.size());
  EXPECT_TRUE(received == text);
}

// Without the writer's own care the test process itself would die of SIGPIPE here.
TEST(Writer, AReaderThatWentAwayIsEpipeNotASignal) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  close(pipe_ends[0]);
  Writer out(pipe_ends[1]);
  out.append("row\n");
  EXPECT_EQ(out.flush(), EPIPE);
  close(pipe_ends[1]);
}

}  // namespace
}  // namespace optcolour::output
