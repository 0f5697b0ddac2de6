// The whole dialogue in-process on any key bytes, with its results file as it should
// be, on /dev/full, replaced by a directory, or a named pipe without a reader (the
// first byte chooses). Whatever is typed: the run ends with status 0 when no record was
// lost and 1 when one was (the file could not be opened, or a write to /dev/full showed
// its error box), its transcript is valid UTF-8 in rows of at most 80 glyphs, the
// results file holds whole CR LF lines, and what stands in the file's place is left as
// it was.
#include "dialogue_harness.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/utf8.hpp"
#include "dialogue/dialogue_mode.hpp"
#include "fuzz_check.hpp"

namespace optcolour::fuzz {
namespace {

enum class ResultsPlace { file, full_device, directory, named_pipe };

// A directory with a place for the file of each kind, made once and removed when the
// process ends; the file itself is emptied by every run.
class PlaceDirectory {
 public:
  PlaceDirectory() {
    char pattern[] = "/tmp/optcolour-dialogue-fuzz-XXXXXX";
    path_ = mkdtemp(pattern);
    std::filesystem::create_symlink("/dev/full", path_ + "/full.dat");
    std::filesystem::create_directory(path_ + "/directory.dat");
    mkfifo((path_ + "/pipe.dat").c_str(), 0600);
  }
  ~PlaceDirectory() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& place_directory() {
  static const PlaceDirectory directory;
  return directory.path();
}

std::string results_path(ResultsPlace place) {
  const char* names[] = {"/file.dat", "/full.dat", "/directory.dat", "/pipe.dat"};
  return place_directory() + names[static_cast<int>(place)];
}

int memory_file(std::string_view bytes) {
  const int fd = memfd_create("optcolour-fuzz", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string contents(int fd) {
  std::string bytes;
  lseek(fd, 0, SEEK_SET);
  char buffer[65536];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(count));
  return bytes;
}

void check_transcript(std::string_view transcript) {
  std::size_t glyphs = 0;
  while (!transcript.empty()) {
    const auto sequence = console::first_utf8_sequence(transcript);
    FUZZ_CHECK(sequence.state == console::Utf8Sequence::State::complete);
    if (sequence.code_point == '\n') {
      glyphs = 0;
    } else {
      FUZZ_CHECK(++glyphs <= 80);
    }
    transcript.remove_prefix(sequence.length);
  }
}

// Whole lines: every LF follows a CR, and the file ends with a line end.
void check_results(const std::string& file) {
  FUZZ_CHECK(file.empty() || file.ends_with("\r\n"));
  for (std::size_t at = file.find('\n'); at != std::string::npos; at = file.find('\n', at + 1)) {
    FUZZ_CHECK(at > 0 && file[at - 1] == '\r');
  }
}

}  // namespace

void run_dialogue_input(const std::uint8_t* data, std::size_t size, const colour::Basis& basis) {
  if (size == 0) return;
  const auto place = static_cast<ResultsPlace>(data[0] % 4);
  const std::string path = results_path(place);
  const int in = memory_file(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const int out = memory_file("");
  // The line that names a lost record would flood the fuzzer's own output.
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  int status;
  {
    console::Console console(console::make_stream_front_end(in, out));
    status = dialogue::run_dialogue(console, basis, path);
  }
  dup2(errors, STDERR_FILENO);
  close(errors);
  close(nowhere);
  const std::string transcript = contents(out);
  check_transcript(transcript);
  close(in);
  close(out);

  struct stat after {};
  switch (place) {
    case ResultsPlace::file: {
      FUZZ_CHECK(status == 0);
      const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      FUZZ_CHECK(file >= 0);
      check_results(contents(file));
      close(file);
      break;
    }
    case ResultsPlace::full_device:
      FUZZ_CHECK(status == (transcript.find("Unhandled Error #75") != std::string::npos ? 1 : 0));
      FUZZ_CHECK(lstat(path.c_str(), &after) == 0 && S_ISLNK(after.st_mode));
      break;
    case ResultsPlace::directory:
      FUZZ_CHECK(status == 1);
      FUZZ_CHECK(lstat(path.c_str(), &after) == 0 && S_ISDIR(after.st_mode));
      break;
    case ResultsPlace::named_pipe:
      FUZZ_CHECK(status == 1);
      FUZZ_CHECK(lstat(path.c_str(), &after) == 0 && S_ISFIFO(after.st_mode));
      break;
  }
}

}  // namespace optcolour::fuzz
