#pragma once

#include <string>

#include "app/printed_line.hpp"
#include "console/runtime_errors.hpp"

namespace optcolour::app {

// The results file "dedazovo.dat" in the working directory: emptied at start, one
// record per calculation, code page 437 lines ended by CR LF. Every item goes to the
// operating system as it is written, so a program stopped at any moment has lost
// nothing it had already shown.
class ResultsFile {
 public:
  static constexpr const char* name = "dedazovo.dat";
  static constexpr int opening_listing = 3;

  explicit ResultsFile(console::RuntimeErrors& errors) : errors_(errors) {}
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;
  ~ResultsFile() { close(); }

  // Creates or empties the file; a failure is recorded under the code of its cause
  // and reported with listing number 3, and the file stays closed.
  void open();

  // Appends the items and CR LF as one action with the given listing number. A file
  // that is not open records "Bad file name or number"; a failed write records its
  // cause and drops the rest of the line.
  void write_line(const Line& line, int listing);

  void close();

  // A calculation's record is complete; it counts if every line of it was written.
  void end_record();

  // Where the results went, for the user who has left the program's screen:
  //   "Results of 2 calculations: /home/user/dedazovo.dat"
  //   "No results: /home/user/dedazovo.dat could not be opened"
  std::string summary() const;

 private:
  bool write_bytes(std::string_view bytes);

  console::RuntimeErrors& errors_;
  int descriptor_ = -1;
  std::string path_ = name;
  bool opened_ = false;
  bool record_written_ = true;
  int records_ = 0;
};

// The error code for the errno of a failed opening or a failed write.
console::ErrorCode opening_error_code(int error_number);
console::ErrorCode writing_error_code(int error_number);

}  // namespace optcolour::app
