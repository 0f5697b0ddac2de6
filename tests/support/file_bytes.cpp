/*
 * Streams a file's whole buffer, opened in binary mode so its bytes come back untranslated.
 */
#include "file_bytes.hpp"

#include <fstream>
#include <sstream>

namespace optcolour::testing {

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace optcolour::testing
