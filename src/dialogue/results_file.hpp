#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogue/printed_line.hpp"
#include "console/error_code.hpp"

namespace optcolour::dialogue {

// The results file (the basis's "dedazovo.dat" in the working directory, or the file of
// --results): emptied at start, one record per calculation, code page 437 lines ended
// by CR LF. Each line goes to the operating system whole, in one write, the moment it
// is written, so a program stopped at any moment has lost nothing it had already shown;
// a line that did not fit (a full disk, a file-size limit) is taken back, so the file
// holds whole lines only. Each operation returns the code of its failure.
class ResultsFile {
 public:
  // The error box names this listing when the opening fails.
  static constexpr int opening_listing = 3;

  explicit ResultsFile(std::string path) : path_(std::move(path)) {}
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;
  ~ResultsFile() { close(); }

  // Creates or empties the file; on failure the code of its cause, and the file stays
  // closed.
  std::optional<console::ErrorCode> open();

  // Appends the items and CR LF. A file that is not open gives "Bad file name or
  // number"; a failed write gives its cause.
  std::optional<console::ErrorCode> write_line(const Line& line);

  void close();

  // A calculation's record is complete; it counts if every line of it was written.
  void end_record();

  // Whether a record did not reach the file: the file could not be opened, or a line
  // of a record could not be written.
  bool lost() const { return failure_ != 0; }

  // Where the results went, for the user who has left the program's screen, with the
  // system's reason for what did not get there:
  //   "Results of 2 calculations: /home/user/dedazovo.dat"
  //   "No results: /home/user/dedazovo.dat could not be opened: Is a directory"
  //   "Results of 1 calculation: /home/user/dedazovo.dat; 2 could not be written: No space left on device"
  //   "Results of 2 calculations: not in /home/user/dedazovo.dat, which was removed or replaced while the program ran"
  //   "Results of 1 calculation on CIE 1964 10°, D65: /home/user/dedazovo-cie-1964-D65.dat"
  // (a basis named when basis_name is not empty).
  std::string summary(std::string_view basis_name = {}) const;

 private:
  // A line of the current record failed with the errno: the record is lost.
  void lose_record(int error_number);
  // Whether the path still names the file that was opened.
  bool still_at_path() const;

  std::string path_;
  std::string full_path_;
  int descriptor_ = -1;
  bool opened_ = false;
  dev_t device_ = 0;  // the opened file's identity
  ino_t inode_ = 0;
  bool record_written_ = true;
  int records_ = 0;
  int lost_records_ = 0;
  int failure_ = 0;  // the errno of the first failure
};

// The error code for the errno of a failed opening or a failed write.
console::ErrorCode opening_error_code(int error_number);
console::ErrorCode writing_error_code(int error_number);

}  // namespace optcolour::dialogue
