/*
 * Drives a terminal program inside a detached tmux session for tests, with a fresh server socket
 * in a temporary directory for each start. The pane runs a generated script that writes the
 * program's pid, its exit status and the terminal settings before and after into files there. The
 * script then touches a marker and sleeps, so the screen stays to be captured. Tests type with
 * send_keys, read the screen with the capture methods and poll through eventually; stop kills the
 * server.
 */
#include "tmux_pane.hpp"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace optcolour::testing {
namespace {

// popen runs the command through the shell, and all of its standard output is read. A failed start
// gives an empty string, and the exit status is not looked at.
std::string run_command(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

std::string without_trailing_blanks(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

}  // namespace

// command -v prints something only when tmux is found.
bool TmuxPane::available() { return !run_command("command -v tmux").empty(); }

TmuxPane::TmuxPane() {
  char pattern[] = "/tmp/optcolour-tmux-XXXXXX";
  directory_ = mkdtemp(pattern);
}

TmuxPane::~TmuxPane() {
  stop();
  std::filesystem::remove_all(directory_);
}

// Every start gets a server of its own: a server just told to end may still hold
// its socket.
void TmuxPane::start(const std::string& command, int rows) {
  stop();
  // The old marker is removed so that ended does not see the previous run's end.
  std::filesystem::remove(directory_ + "/finished");
  socket_ = directory_ + "/tmux-" + std::to_string(++servers_);
  std::ofstream script(directory_ + "/run.sh");
  // cd makes the recorded files land in the directory. The pid is echoed by the sh that exec then
  // replaces with the program, so it is the program's pid. The final sleep keeps the pane open for
  // capture.
  script << "cd " << directory_ << "\n"
         << "stty -g > before\n"
         << "sh -c 'echo $$ > pid; exec " << command << "'\n"
         << "echo $? > status\n"
         << "stty -g > after\n"
         << "touch finished\n"
         << "exec sleep 600\n";
  script.close();
  // -f /dev/null keeps any user configuration out. The session is named pane, which every other
  // call targets, and it is 80 columns by the given number of rows.
  tmux("-f /dev/null new-session -d -x 80 -y " + std::to_string(rows) + " -s pane 'sh " + directory_ +
       "/run.sh'");
}

void TmuxPane::start_as_job(const std::string& command, int rows) {
  stop();
  for (const char* mark : {"finished", "stopped", "go"}) std::filesystem::remove(directory_ + "/" + mark);
  socket_ = directory_ + "/tmux-" + std::to_string(++servers_);
  std::ofstream script(directory_ + "/run.sh");
  // set -m turns on job control, so a stopped program hands control back to the script. The script
  // then records the settings, marks stopped, waits for go and resumes the job with fg.
  script << "cd " << directory_ << "\n"
         << "stty -g > before\n"
         << "set -m\n"
         << "sh -c 'echo $$ > pid; exec " << command << "'\n"
         << "stty -g > while_stopped\n"
         << "touch stopped\n"
         << "while [ ! -e go ]; do sleep 0.05; done\n"
         << "fg > /dev/null\n"
         << "echo $? > status\n"
         << "stty -g > after\n"
         << "touch finished\n"
         << "exec sleep 600\n";
  script.close();
  tmux("-f /dev/null new-session -d -x 80 -y " + std::to_string(rows) + " -s pane 'bash " + directory_ +
       "/run.sh'");
}

// Creating go ends the script's waiting loop.
void TmuxPane::resume_job() { std::ofstream(directory_ + "/go").close(); }

void TmuxPane::stop() {
  // Clearing the socket makes a second stop do nothing.
  if (!socket_.empty()) tmux("kill-server");
  socket_.clear();
}

std::string TmuxPane::tmux(const std::string& arguments) {
  // The arguments pass through the shell unquoted, so callers quote them themselves; the pane's
  // error output is discarded.
  return run_command("tmux -S " + socket_ + " " + arguments + " 2>/dev/null");
}

void TmuxPane::send_keys(const std::string& keys) { tmux("send-keys -t pane " + keys); }

std::string TmuxPane::pane_format(const std::string& format) {
  return without_trailing_blanks(tmux("display-message -p -t pane '" + format + "'"));
}

std::string TmuxPane::screen_text() { return tmux("capture-pane -p -t pane"); }

// -e keeps the escape sequences for colours and attributes in the captured text.
std::string TmuxPane::screen_with_attributes() { return tmux("capture-pane -e -p -t pane"); }

std::vector<std::string> TmuxPane::screen_rows() {
  std::vector<std::string> rows;
  std::istringstream lines(screen_text());
  for (std::string line; std::getline(lines, line);) rows.push_back(without_trailing_blanks(line));
  // Padded with empty rows, or cut, to exactly 25 whatever the row count given to start.
  rows.resize(25);
  return rows;
}

// Checks every 50 ms for up to 20 seconds; there is no last check after the deadline passes.
bool TmuxPane::eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxPane::shows(const std::string& text) {
  return eventually([&] { return screen_text().find(text) != std::string::npos; });
}

bool TmuxPane::ended() {
  return eventually([&] { return std::filesystem::exists(directory_ + "/finished"); });
}

bool TmuxPane::job_stopped() {
  return eventually([&] { return std::filesystem::exists(directory_ + "/stopped"); });
}

std::string TmuxPane::file(const std::string& name) {
  std::ifstream in(directory_ + "/" + name);
  // A missing file gives an empty string.
  return without_trailing_blanks(std::string(std::istreambuf_iterator<char>(in), {}));
}

// std::stoi throws if the pid file has not been written yet.
void TmuxPane::signal_program(int signal) { kill(std::stoi(file("pid")), signal); }

}  // namespace optcolour::testing
