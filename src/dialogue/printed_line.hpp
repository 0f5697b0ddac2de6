#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace optcolour::dialogue {

// One item of a printed line, as code page 437 bytes: a literal text, or a value's
// number text followed by the one blank that separates it from what follows.
using Item = std::string;
using Line = std::vector<Item>;

// A literal text written readably in UTF-8: text("   Farbwertanteile").
Item text(std::string_view utf8);

// A value item: value(489.996f) -> " 489.996 ", value(-558.706) -> "-558.706 ".
Item value(float number);
Item value(double number);

}  // namespace optcolour::dialogue
