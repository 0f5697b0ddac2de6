#pragma once

#include <functional>
#include <string>
#include <vector>

namespace optcolour::testing {

// A program run in a real pseudo-terminal: a tmux pane of its own server, with the
// socket in a fresh directory so that nothing is left behind. A shell around the
// program records in that directory the terminal settings before and after
// ("before", "after"), the program's pid ("pid") and exit status ("status"), then
// marks the end ("finished") and keeps the pane alive (tmux forgets the cursor state
// of a dead pane).
class TmuxPane {
 public:
  static bool available();

  TmuxPane();
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  const std::string& directory() const { return directory_; }

  // Starts the shell command in a fresh pane of 80 columns and the given rows, the
  // working directory being directory(); a pane started before is stopped first.
  void start(const std::string& command, int rows = 25);
  // The same under a shell with job control, as a job of its own in the foreground:
  // when the program stops, the shell records the terminal settings ("while_stopped")
  // and marks it ("stopped"); after resume_job() it brings the job back with fg, and
  // goes on as above once the program ends.
  void start_as_job(const std::string& command, int rows = 25);
  void resume_job();
  void stop();

  void send_keys(const std::string& keys);
  std::string pane_format(const std::string& format);
  std::string screen_text();
  // The screen with its colours and attributes as escape sequences.
  std::string screen_with_attributes();
  // The 25 rows, trailing blanks removed.
  std::vector<std::string> screen_rows();

  // Waits, with a deadline generous enough for a loaded machine, until it holds.
  bool eventually(const std::function<bool()>& condition);
  bool shows(const std::string& text);
  bool ended();
  // Whether the job started by start_as_job has stopped (or ended).
  bool job_stopped();

  // A file the shell wrote into directory(), without trailing blanks and line end.
  std::string file(const std::string& name);
  void signal_program(int signal);

 private:
  std::string tmux(const std::string& arguments);

  std::string directory_;
  std::string socket_;
  int servers_ = 0;
};

}  // namespace optcolour::testing
