#pragma once

namespace optcolour::app {

// "optcolour plot [WAVELENGTH] [-o FILE]" (argv[1] is "plot"): draws the chromaticity
// diagram, with the calculation of the wavelength, and writes it. Returns the exit
// status: 0 written; 1 the file could not be written (the system's message and the
// path on standard error, no file left behind); 2 bad arguments (one line on standard
// error, nothing written).
int run_plot(int argc, const char* const* argv);

}  // namespace optcolour::app
