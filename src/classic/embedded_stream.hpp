#pragma once

#include <string_view>

namespace optcolour::classic {

// The stream as committed: the items' text, comma-separated, a comma after the last.
std::string_view embedded_stream_text();

}  // namespace optcolour::classic
