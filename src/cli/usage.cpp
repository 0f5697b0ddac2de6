/*
 * Holds the help texts: one per mode for its --help, and the dialogue's full text, which gathers
 * all of them. Each mode's synopsis and description are preprocessor string macros, so
 * adjacent-literal concatenation builds both the mode's own text and the dialogue's from a single
 * copy at compile time, which constexpr string_views could not be joined into. The seven texts are
 * extern string_views whose addresses the mode table stores and usage() reads. BASIS_OPTIONS is
 * shared by all seven, LIMITS_BASIS by the four modes that always integrate, and ROWS_EXIT_STATUS
 * by limits, solid and cusps.
 */
#include "cli/usage.hpp"

namespace optcolour::cli {

// Synopsis macros carry no indentation and no newline, so each use supplies its own: "Usage: " in
// the mode's text, seven spaces under the dialogue's Usage line or two under its section heading,
// and a "\n" after. Editing one synopsis therefore changes all three places together.
#define TABLE_SYNOPSIS "optcolour table [FROM [TO [STEP]]] [--format csv|json] [BASIS]"
// The backslash keeps this a single literal; any word added here appears in both plot_usage and
// dialogue_usage.
#define PLOT_SYNOPSIS \
  "optcolour plot [WAVELENGTH] [-o FILE] [--limits Y,Y... | --ab L,L...] [--size WxH] [BASIS]"
// "Y [Y...]" marks the one required operand among the synopses, matching take_luminance_factors,
// which wants at least one factor unless --help is given.
#define LIMITS_SYNOPSIS "optcolour limits Y [Y...] [--points N] [--hue xy|lab] [--format csv|json] [BASIS]"
// FILE is optional: take_colour_file takes one file or none, with none and "-" both meaning
// standard input.
#define INSIDE_SYNOPSIS "optcolour inside [FILE] [--format csv|json] [BASIS]"
// --volume takes no value; take_mesh_operands accepts it only with CSV output, and the ring and
// point counts it checks are the N and M shown here.
#define SOLID_SYNOPSIS "optcolour solid [--steps N] [--points M] [--format ply|obj|csv|json] [--volume] [BASIS]"
// Cusps takes no operands at all; its only own option, --points, is the same word limits and solid
// use.
#define CUSPS_SYNOPSIS "optcolour cusps [--points M] [--format csv|json] [BASIS]"

// Each entry names its option two spaces in and explains it fifteen spaces in, the column every
// description macro also uses, so the shared block lines up in all seven texts. The four options
// named are the ones long_option_words adds to --help for every mode.
#define BASIS_OPTIONS                                                                    \
  "  --cie        exact CIE colorimetry from the observer's first wavelength: the\n"   \
  "               colour-matching functions themselves, the 1931 2-degree observer\n"  \
  "               under E unless chosen:\n"                                            \
  "  --observer 1931|1964|2015-2|2015-10\n"                                           \
  "               the CIE 1931 2-degree or 1964 10-degree observer (also 2, 10,\n"     \
  "               360-830 nm), or the CIE 2015 2- or 10-degree observer (390-830 nm)\n" \
  "  --illuminant NAME|FILE\n"                                                         \
  "               E A D65 C D50 D55 D75 B ID65 ID50 F1 ... F12 (or FL1 ... FL12)\n"    \
  "               FL3.1 ... FL3.15 HP1 ... HP5 LED-B1 ... LED-B5 LED-BH1 LED-RGB1\n"   \
  "               LED-V1 LED-V2 D93 (in any case), a daylight of a correlated\n"      \
  "               colour temperature such as D5000K or D6503.6K (4000-25000 K), a\n"  \
  "               Planckian radiator such as P2856K (1000-25000 K), or a file of\n"   \
  "               lines \"wavelength value\" covering at least 400-700 nm (its end\n" \
  "               values kept beyond it, negative values counted as 0, each said\n"  \
  "               on standard error; more columns under a header naming the first\n" \
  "               two are ignored)\n"                                                 \
  "               X, Y, Z are then the CIE's: the white has Y = 100.\n"              \
  "  --interpolation linear|sprague\n"                                               \
  "               how a file's spectrum is filled in to 1 nm: by Sprague's quintic\n" \
  "               (CIE 167), or by straight lines; the default is Sprague where the\n" \
  "               points lie at one step of 5 nm or more, straight lines otherwise\n"

// The default range 380 to 760 matches the outer two band edges, which BasisFacts calls the
// table's default range; like every description macro it begins indented and ends with "\n", so
// the next literal follows directly.
#define TABLE_DESCRIPTION                                                            \
  "               every wavelength from FROM to TO by STEP (default 380 760 1; with\n" \
  "               --cie the observer's range, 360 or 390 to 830, by 1), each as if\n"  \
  "               typed at the prompt, as a CSV table\n"                               \
  "               (or JSON Lines) on standard output with the exact stored values;\n"  \
  "               the results file is not touched.\n"                                \
  "               e.g.  optcolour table 380 760 0.5 --illuminant D65 > t.csv\n"

// The only mode whose spectrum need depends on options: its row asks for the solid only when
// --limits or --ab has values, which is why plot_usage leaves out LIMITS_BASIS and its synopsis
// lists both options as alternatives.
#define PLOT_DESCRIPTION                                                              \
  "               the xy chromaticity diagram with the full colours and the\n"         \
  "               calculation of WAVELENGTH as an SVG picture, written to\n"            \
  "               optcolour-WAVELENGTH.svg (-o - for standard output); on a CIE\n"     \
  "               basis it draws that observer's locus and white point; --limits\n"   \
  "               adds the MacAdam limits of those luminance factors. --ab draws\n"   \
  "               instead the sections at those lightnesses L* in the CIELAB a*b*\n" \
  "               plane, to optcolour-ab.svg.\n"                                       \
  "               e.g.  optcolour plot 600    optcolour plot --limits 10,30,50,70,90\n" \
  "                     optcolour plot --ab 20,50,80 --illuminant D65\n"

// The range 0.000001 to 99.999999 leaves out 0 and 100, as luminance_factor refuses "0" and "100";
// this column list is also the one SOLID_DESCRIPTION points to with "the columns of limits", so a
// change here concerns both.
#define LIMITS_DESCRIPTION                                                              \
  "               the MacAdam limit of each luminance factor Y (percent of the\n"     \
  "               white, 0.000001 to 99.999999): the optimal colours on the border\n" \
  "               of all object colours, at N hue angles 0, 360/N, ... degrees\n"     \
  "               around the white point (counter-clockwise from +x; default 360)\n"  \
  "               or, with --hue lab, at N CIELAB hue angles h_ab (from +a*\n"       \
  "               towards +b*), as a CSV table (or JSON Lines) luminance_factor,\n"  \
  "               hue_angle_deg,x,y,X,Y,Z,L,a,b,C,h,transitions,bands_nm,basis:\n"  \
  "               CIELAB against the basis's white with its chroma C*ab and hue\n"  \
  "               angle h_ab, the edges inside the observer's range (360 or\n"      \
  "               390 to 830 nm), the reflecting bands \"from-to\" in nm (in\n"     \
  "               JSON [from, to] pairs), and the basis.\n"                           \
  "               Each point is exact: the true border, with four or more\n"           \
  "               transitions where two do not reach it.\n"                           \
  "               e.g.  optcolour limits 10 50 --illuminant D65 > limits.csv\n"

// Has no heading of its own in the dialogue's text, where it follows limits under "MacAdam
// limits:". By its rules Y = 100.0000005 lies within 0.000001 of 100 and is judged against the
// limit there, while Y = 100.5 is outside with empty cells.
#define INSIDE_DESCRIPTION                                                              \
  "               reads colours \"x y Y\" a line, Y in percent (a comma, tabs or\n"   \
  "               blanks between; # starts a comment; a first line without a\n"      \
  "               number is a header: one that names columns x, y and Y, in any\n"   \
  "               order, says where they are and passes its other columns through)\n" \
  "               from FILE or standard input and writes, after the columns passed,\n" \
  "               x,y,Y,inside,ratio,limit_x,limit_y,basis as CSV (or JSON Lines):\n" \
  "               ratio is the colour's distance from the white point over the\n"    \
  "               MacAdam limit's at its Y and hue angle (inside: ratio <= 1). A Y\n" \
  "               within 0.000001 of 0 or 100 is judged against the limit there;\n"  \
  "               the white point at Y = 100 is inside with ratio 0; any other Y at\n" \
  "               or beyond 0 or 100 is outside with empty cells. A line that is\n"   \
  "               not a colour (a decimal comma too) ends the run: FILE:LINE on\n"   \
  "               standard error.\n"                                                  \
  "               e.g.  optcolour inside colours.txt --illuminant C\n"

// With the default N = 99 the rings sit at L* = 100i/100 = i for i = 1 to 99, the poles adding L*
// = 0 and 100; with M = 360 that is 35,640 ring points.
#define SOLID_DESCRIPTION                                                               \
  "               the boundary of the object-colour solid in CIELAB as a closed\n"   \
  "               triangle mesh: N rings (default 99) at L* = 100i/(N+1), each of M\n" \
  "               points (default 360) at CIELAB hue angles 0, 360/M, ..., every one\n" \
  "               a true limit point (the outermost where a hue meets the section\n"  \
  "               more than once), with the black and the white pole; faces\n"       \
  "               outwards. PLY (ASCII; x y z = a* b* L*, vertex colours in sRGB,\n"  \
  "               clipped), OBJ (v a* b* L* r g b), or one row per vertex as CSV or\n" \
  "               JSON Lines with the columns of limits.\n"                           \
  "               --volume: the solid's volume in CIELAB instead, as CSV\n"          \
  "               observer,illuminant,volume,estimated_error.\n"                      \
  "               e.g.  optcolour solid --illuminant D65 > solid.ply\n"

// Follows SOLID_DESCRIPTION under the solid's heading; the default M = 360 gives one row per whole
// degree, hue angles 0, 1, …, 359.
#define CUSPS_DESCRIPTION                                                               \
  "               at each of M CIELAB hue angles 0, 360/M, ... (default 360) the\n"   \
  "               point of the solid with the largest chroma C*ab, as a CSV table\n"  \
  "               (or JSON Lines) hue_angle_deg,L,C,a,b,x,y,Y,transitions,bands_nm,\n" \
  "               basis.\n"                                                            \
  "               e.g.  optcolour cusps --illuminant D65 > cusps.csv\n"

// How a mode that writes rows of its arguments alone ends.
#define ROWS_EXIT_STATUS                                                                \
  "Exit status: 0 (also when the reader goes away), 1 when the output cannot be\n"     \
  "written, 2 for arguments it cannot take.\n"

// Appended to exactly the texts of limits, inside, solid and cusps, the four rows whose
// needs_spectrum is always; spectrum_solid refuses a basis without a solid with "choose a CIE
// basis".
#define LIMITS_BASIS                                                                    \
  "The limits integrate the spectrum, so they compute on the CIE functions: CIE 1931\n"  \
  "2-degree under E unless chosen (the classic tables have no spectrum).\n"

// Lists the dialogue's own forms, then the six other synopses in the mode table's order; -h, -V,
// --version, --list-illuminants and --results match the dialogue row's ":hV" and its long options.
// Each mode's section reuses the same synopsis and description macros as that mode's own text, so
// the two never disagree. In the piped example the source's "\\r" prints as \r, which the shell's
// printf turns into a carriage return, the Enter that ends each number.
const std::string_view dialogue_usage =
    "Usage: optcolour [BASIS] [--results FILE]\n"
    "       optcolour -h | --help | -V | --version | --list-illuminants\n"
    "       " TABLE_SYNOPSIS "\n"
    "       " PLOT_SYNOPSIS "\n"
    "       " LIMITS_SYNOPSIS "\n"
    "       " INSIDE_SYNOPSIS "\n"
    "       " SOLID_SYNOPSIS "\n"
    "       " CUSPS_SYNOPSIS "\n"
    "\n"
    "The exact optimal-colour engine: optimal colours (full colours) and MacAdam\n"
    "limits on the CIE 1931, 1964 and 2015 observers under any illuminant, in the\n"
    "classic dialogue and the modes table, plot, limits, inside, solid and\n"
    "cusps; the Python module optcolour gives the same on numpy arrays.\n"
    "\n"
    "The dialogue (the default, on the classic CIE 1931 2-degree tables unless a\n"
    "basis is chosen): type a boundary wavelength in nm (380 or more); the\n"
    "calculator finds its compensative wavelength and shows the tristimulus\n"
    "values, chromaticity and colour moment of the optimal-colour pigments and\n"
    "their hue-equal wavelengths l1 and l2.\n"
    "\n"
    "BASIS, in every mode: the classic built-in tables, or\n"
    BASIS_OPTIONS
    "               The dialogue then writes its records to a file named after\n"
    "               the basis, such as dedazovo-cie-1964-D65.dat (a lamp file by\n"
    "               its stem: dedazovo-cie-1931-lamp.dat).\n"
    "  --list-illuminants\n"
    "               the built-in illuminants, in the groups of CIE 15:2018's tables,\n"
    "               with their data's range and white points under the --observer\n"
    "               given, and exit\n"
    "  --results FILE\n"
    "               the dialogue's records into FILE instead, in the same format\n"
    "\n"
    "Keys:\n"
    "  Enter        ends a number input (an empty input is 0)\n"
    "  Backspace    removes the last character typed\n"
    "  1, then k    next calculation from l + k\n"
    "  2, then k    next calculation from lc + k\n"
    "  other key    the amount k is still asked for, then the program ends\n"
    "  Ctrl-C       ends the program at once, as SIGINT\n"
    "\n"
    "Every calculation is written as a record to dedazovo.dat in the working\n"
    "directory, or to the FILE of --results (emptied at every start; code page\n"
    "437, CR LF line ends). On a terminal, the program names that file with its\n"
    "full path when it ends, and the system's reason if a record could not be\n"
    "written (piped: on standard error).\n"
    "\n"
    "On a terminal the calculator shows its 80x25 screen (80x24 terminals show 24\n"
    "rows of it). With piped input or output it reads keys from standard input and\n"
    "writes the screen as a transcript to standard output, e.g.\n"
    "  printf '600\\r3\\r' | optcolour\n"
    "\n"
    "Table mode:\n"
    "  " TABLE_SYNOPSIS "\n"
    TABLE_DESCRIPTION
    "\n"
    "Picture mode:\n"
    "  " PLOT_SYNOPSIS "\n"
    PLOT_DESCRIPTION
    "\n"
    "MacAdam limits:\n"
    "  " LIMITS_SYNOPSIS "\n"
    LIMITS_DESCRIPTION
    "  " INSIDE_SYNOPSIS "\n"
    INSIDE_DESCRIPTION
    "\n"
    "The object-colour solid:\n"
    "  " SOLID_SYNOPSIS "\n"
    SOLID_DESCRIPTION
    "  " CUSPS_SYNOPSIS "\n"
    CUSPS_DESCRIPTION
    "\n"
    "Every mode takes -h or --help; -- ends the options.\n"
    "\n"
    "Environment:\n"
    "  NO_COLOR     if set and not empty, the screen is shown without colours\n"
    "  COLORTERM    truecolor or 24bit: the screen's colours in 24-bit colour;\n"
    "               otherwise the terminal's 16 standard colours\n"
    "\n"
    "Exit status: 0 when the program ends (also when an error box is answered No\n"
    "or the input ends), 1 when a record could not be written to the results file\n"
    "or the output cannot be written (a reader that has gone is an end), 2 for an\n"
    "argument it does not know. Ended by a signal, the program puts the terminal\n"
    "back and ends by it: 128 + its number in the shell (Ctrl-C: 130).\n";

// Its exit status repeats ROWS_EXIT_STATUS's words and adds a sentence on signals, so it is
// written out in full; a change to that macro has to be copied here by hand.
const std::string_view table_usage =
    "Usage: " TABLE_SYNOPSIS "\n"
    TABLE_DESCRIPTION
    "\n"
    "  --format csv|json   CSV with a header line (default), or JSON Lines; the\n"
    "                      last column names the basis\n"
    "  -h, --help          this text\n"
    BASIS_OPTIONS
    "\n"
    "Exit status: 0 (also when the reader goes away), 1 when the output cannot be\n"
    "written, 2 for arguments it cannot take. Ended by a signal, the table ends\n"
    "after a whole row and then by the signal.\n";

// Lists no --format, matching plot's null take_format, and its exit status speaks of the picture
// rather than rows. The --size bounds are per side: 16000x16000 is the largest accepted.
const std::string_view plot_usage =
    "Usage: " PLOT_SYNOPSIS "\n"
    PLOT_DESCRIPTION
    "\n"
    "  -o FILE      the picture's file; - for standard output\n"
    "  --limits Y,Y...\n"
    "               the MacAdam limits of these luminance factors (0.000001 to\n"
    "               99.999999), each labelled with its Y; implies --cie\n"
    "  --ab L,L...  a picture of its own: the sections of the object colours at\n"
    "               these lightnesses L* (0.00001 to 99.99999) in the CIELAB a*b*\n"
    "               plane against the basis's white, each over its own colours and\n"
    "               labelled with its L*; implies --cie; not with a WAVELENGTH or\n"
    "               --limits\n"
    "  --size WIDTHxHEIGHT\n"
    "               the picture's size in pixels, each from 16 to 16000 (default\n"
    "               800x920, with --ab 800x840); it scales to any size, its aspect\n"
    "               kept\n"
    "  -h, --help   this text\n"
    BASIS_OPTIONS
    "\n"
    "Exit status: 0, 1 when the picture cannot be written, 2 for arguments it\n"
    "cannot take.\n";

// The default --points 360 gives one hue angle per degree. Options come first, then BASIS_OPTIONS,
// LIMITS_BASIS and ROWS_EXIT_STATUS, the same order solid_usage and cusps_usage keep.
const std::string_view limits_usage =
    "Usage: " LIMITS_SYNOPSIS "\n"
    LIMITS_DESCRIPTION
    "\n"
    "  --points N          hue angles per luminance factor, 3 to 1000000 (360)\n"
    "  --hue xy|lab        the hue angles around the white point in x, y\n"
    "                      (default), or CIELAB hue angles h_ab\n"
    "  --format csv|json   CSV with a header line (default), or JSON Lines\n"
    "  -h, --help          this text\n"
    BASIS_OPTIONS
    LIMITS_BASIS
    "\n"
    ROWS_EXIT_STATUS;

// Not ROWS_EXIT_STATUS: a line that is not a colour ends the run with status 2, so its text adds
// "or input".
const std::string_view inside_usage =
    "Usage: " INSIDE_SYNOPSIS "\n"
    INSIDE_DESCRIPTION
    "\n"
    "  --format csv|json   CSV with a header line (default), or JSON Lines\n"
    "  -h, --help          this text\n"
    BASIS_OPTIONS
    LIMITS_BASIS
    "\n"
    "Exit status: 0 (also when the reader goes away), 1 when the output cannot be\n"
    "written, 2 for arguments or input it cannot take.\n";

// The cap is on the product: at --steps 100000, --points may go up to 100 because 100000 × 100 =
// 10,000,000, while the default 99 × 360 = 35,640 is far below it.
const std::string_view solid_usage =
    "Usage: " SOLID_SYNOPSIS "\n"
    SOLID_DESCRIPTION
    "\n"
    "  --steps N           rings, 1 to 100000 (99)\n"
    "  --points M          points a ring, at least 3 (360); N times M at most\n"
    "                      10000000\n"
    "  --format ply|obj|csv|json\n"
    "                      the mesh's file format (ply)\n"
    "  --volume            the volume instead of the mesh: the rings' areas,\n"
    "                      extrapolated in M, integrated over L*; the estimated\n"
    "                      error from half the rings and points\n"
    "  -h, --help          this text\n"
    BASIS_OPTIONS
    LIMITS_BASIS
    "\n"
    ROWS_EXIT_STATUS;

// Offers --points alone, with the same 3 to 1000000 range as limits, matching cusps_options in the
// mode table, which holds only "points".
const std::string_view cusps_usage =
    "Usage: " CUSPS_SYNOPSIS "\n"
    CUSPS_DESCRIPTION
    "\n"
    "  --points M          hue angles, 3 to 1000000 (360)\n"
    "  --format csv|json   CSV with a header line (default), or JSON Lines\n"
    "  -h, --help          this text\n"
    BASIS_OPTIONS
    LIMITS_BASIS
    "\n"
    ROWS_EXIT_STATUS;

}  // namespace optcolour::cli
