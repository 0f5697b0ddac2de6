#include "cie/illuminant_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <streambuf>
#include <vector>

#include "cie/spectrum_points.hpp"
#include "lines/number_lines.hpp"
#include "output/refusal.hpp"

namespace optcolour::cie {
namespace {

// A bad line is shown this long at most.
constexpr std::size_t longest_quoted = 40;

enum class LineRead { line, end, too_long };

// The next line without its LF, gathered no longer than a line may be.
LineRead next_line(std::streambuf& in, std::string& line) {
  line.clear();
  for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();) {
    if (c == '\n') return LineRead::line;
    if (line.size() == longest_illuminant_line) return LineRead::too_long;
    line += static_cast<char>(c);
  }
  return line.empty() ? LineRead::end : LineRead::line;
}

// A descriptor as a stream's bytes. A descriptor that has nothing yet is waited for
// with poll; a failed read (EINTR included) ends the bytes and is kept.
class DescriptorBytes : public std::streambuf {
 public:
  explicit DescriptorBytes(int fd) : fd_(fd) {}
  int error() const { return error_; }

 protected:
  int_type underflow() override {
    for (;;) {
      const ssize_t count = read(fd_, buffer_, sizeof buffer_);
      if (count > 0) {
        setg(buffer_, buffer_, buffer_ + count);
        return traits_type::to_int_type(buffer_[0]);
      }
      if (count == 0) return traits_type::eof();
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd watched{fd_, POLLIN, 0};
        if (poll(&watched, 1, -1) >= 0) continue;
      }
      error_ = errno;
      return traits_type::eof();
    }
  }

 private:
  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

}  // namespace

IlluminantFileReading read_illuminant_file(std::istream& in, const SpectralGrid& grid, Interpolation interpolation) {
  std::vector<SpectrumPoint> points;
  lines::NumberLines lines;
  std::uint64_t number = 0;
  std::string line;
  for (LineRead read; (read = next_line(*in.rdbuf(), line)) != LineRead::end;) {
    ++number;
    if (read == LineRead::too_long) {
      return IlluminantFileProblem{number, "a line longer than " + std::to_string(longest_illuminant_line) + " bytes"};
    }
    const lines::NumberLines::Kind kind = lines.read(line);
    if (kind == lines::NumberLines::Kind::problem) {
      return IlluminantFileProblem{number, lines.problem() + ": " + output::quoted(line, longest_quoted)};
    }
    if (kind != lines::NumberLines::Kind::values) continue;
    const std::vector<lines::Field>& fields = lines.fields();
    if (fields.size() > 2 && lines.header().size() < 2) {
      return IlluminantFileProblem{number, std::to_string(fields.size()) +
                                               " fields where a wavelength and a value are expected (further columns "
                                               "are ignored under a header line that names the first two): " +
                                               output::quoted(line, longest_quoted)};
    }
    if (fields.size() < 2 || !fields[0].number || !fields[1].number) {
      return IlluminantFileProblem{number, "not a wavelength and a value: " + output::quoted(line, longest_quoted)};
    }
    const SpectrumPoint point{*fields[0].number, *fields[1].number};
    if (const auto problem = point_problem(point, points.empty() ? nullptr : &points.back())) {
      return IlluminantFileProblem{number, std::string(*problem) + ": " + output::quoted(line, longest_quoted)};
    }
    points.push_back(point);
  }
  auto spectrum = sampled_spectrum(points, grid, interpolation);
  if (auto* problem = std::get_if<std::string>(&spectrum)) return IlluminantFileProblem{0, std::move(*problem)};
  return std::get<0>(std::move(spectrum));
}

IlluminantFileReading read_illuminant_path(const std::string& path, const SpectralGrid& grid,
                                           Interpolation interpolation) {
  // The system would take the name only up to the NUL, and read another file than the
  // one named.
  if (path.find('\0') != std::string::npos) return IlluminantFileProblem{0, "a file name holds no NUL byte", EINVAL};
  // Non-blocking, so that a FIFO without a writer is opened at once, not waited on.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return IlluminantFileProblem{0, std::strerror(errno), errno};
  DescriptorBytes bytes(fd);
  std::istream in(&bytes);
  IlluminantFileReading reading = read_illuminant_file(in, grid, interpolation);
  close(fd);
  // The bytes read before a failure may have made a spectrum, or a problem of their
  // own; the failure is what the file has.
  if (bytes.error() != 0) return IlluminantFileProblem{0, std::strerror(bytes.error()), bytes.error()};
  return reading;
}

}  // namespace optcolour::cie
