/*
 * Tests plot_arguments, which turns the plot command's arguments into a PlotArguments variant. The
 * variant holds a PlotRequest (the wavelength as typed, its value and the output path), PlotHelp,
 * or a PlotArgumentError whose message is one line. arguments_of wraps a vector in the span the
 * parser takes, and no program name is put in front of it.
 */
#include "app/plot_arguments.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace optcolour::app {
namespace {

PlotArguments arguments_of(const std::vector<const char*>& arguments) {
  return plot_arguments(std::span<const char* const>(arguments.data(), arguments.size()));
}

// The wavelength as typed names the default file; its value is the dialogue's.
TEST(PlotArguments, WavelengthAndOutput) {
  struct Case {
    std::vector<const char*> arguments;
    std::optional<std::string> typed;
    float value;
    const char* output;
  };
  // Without a wavelength the output is optcolour.svg. With one, its text as typed goes into the
  // file name, so "6E2" gives optcolour-6E2.svg although its value is 600. "-o -" is kept as
  // given, and -o may come before or after the wavelength.
  const Case cases[] = {
      {{}, std::nullopt, 0.0f, "optcolour.svg"},
      {{"600"}, "600", 600.0f, "optcolour-600.svg"},
      {{"6E2"}, "6E2", 600.0f, "optcolour-6E2.svg"},
      {{"493.884"}, "493.884", 493.884f, "optcolour-493.884.svg"},
      {{"600", "-o", "-"}, "600", 600.0f, "-"},
      {{"-o", "pictures/a.svg", "520"}, "520", 520.0f, "pictures/a.svg"},
      {{"-o", "b.svg"}, std::nullopt, 0.0f, "b.svg"},
      // A negative number is a wavelength (below the tables), not an option.
      {{"-5"}, "-5", -5.0f, "optcolour--5.svg"},
  };
  for (const Case& c : cases) {
    const PlotArguments parsed = arguments_of(c.arguments);
    const auto* request = std::get_if<PlotRequest>(&parsed);
    ASSERT_NE(request, nullptr) << c.output;
    EXPECT_EQ(request->typed_wavelength, c.typed) << c.output;
    // The value is compared only when a wavelength was typed; otherwise the case's 0.0f is not
    // checked.
    if (c.typed) {
      EXPECT_EQ(request->wavelength, c.value) << c.output;
    }
    EXPECT_EQ(request->output, c.output);
  }
  // --help wins even after a valid wavelength.
  EXPECT_TRUE(std::holds_alternative<PlotHelp>(arguments_of({"600", "--help"})));
}

// Each refusal is one line that names what is wrong.
TEST(PlotArguments, RefusalsSayWhatIsWrong) {
  struct Case {
    std::vector<const char*> arguments;
    const char* named;
  };
  // Refused inputs are: text that is not a number, a unit suffix, "12.3456789", a second
  // wavelength, -o without a path, -o given twice, an empty path, an unknown option and the long
  // --output= form.
  const Case cases[] = {
      {{"abc"}, "abc"},
      {{"600nm"}, "600nm"},
      {{"12.3456789"}, "12.3456789"},
      {{"600", "700"}, "700"},
      {{"-o"}, "-o"},
      {{"600", "-o"}, "-o"},
      {{"-o", "a.svg", "-o", "b.svg"}, "twice"},
      {{"-o", ""}, "empty"},
      {{"-x"}, "-x"},
      {{"--output=a.svg"}, "--output=a.svg"},
  };
  for (const Case& c : cases) {
    const PlotArguments parsed = arguments_of(c.arguments);
    const auto* error = std::get_if<PlotArgumentError>(&parsed);
    ASSERT_NE(error, nullptr) << c.named;
    // The message must contain the offending argument, or "twice" or "empty" where the fault is a
    // repetition or an empty value.
    EXPECT_NE(error->message.find(c.named), std::string::npos) << error->message;
    EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
  }
}

}  // namespace
}  // namespace optcolour::app
