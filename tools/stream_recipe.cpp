#include "stream_recipe.hpp"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <map>

#include "item_text.hpp"
#include "natural_spline.hpp"

namespace optcolour::tools {

namespace {

constexpr std::size_t last_row_before_gap = 23;  // 490–495 nm
constexpr std::size_t first_row_after_gap = 38;  // 565–570 nm
constexpr std::size_t locus_z_last_node = 46;    // 610 nm
constexpr double hue_at_700_nm = 3.653;

// Locus rows kept as they were first published. The locus splines reproduce them only
// to within the last digit or two of c0, c1 or c3 (locus-x rows 23 and 64, locus-z rows
// 38 and 46), and the stored digits are the published ones.
using RowQuotes = std::map<std::size_t, const char*>;

const RowQuotes published_locus_x_rows = {
    {23, "23,490,495,-1064.03022619236,6.52656459858262,-1.33341787413778E-02,"
         "9.07441022611994E-06,"},
    {64, "64,695,700,-42.3949998251159,0.184807849552688,-2.63987127053993E-04,"
         "1.25708155739997E-07,"},
};

const RowQuotes published_locus_z_rows = {
    {38, "38,565,570,-115.741858483715,0.614467857558694,-1.08717700229731E-03,"
         "6.41061960882496E-07,"},
    {46, "46,605,610,-54.2391313583938,0.266842764124657,-4.3752252656941E-04,"
         "2.39083347852137E-07,"},
};

// Rows 47 to 49 of the locus-z table hold the published z of the nearest node beyond
// the spline (610 nm), changing half-way between nodes.
constexpr const char* locus_z_constant_rows[] = {
    "47,610,622.5,0.0002,0,0,0,",
    "48,622.5001,642.5,0.0001,0,0,0,",
    "49,642.5001,770,0,0,0,0,",
};

// Hue-table rows kept as they were first published; the spline does not reproduce
// them (700–690, 575–565 and 390–380 nm), and the results depend on these digits.
const RowQuotes published_hue_rows = {
    {0, "3.65299990773201,3.654,-19793665351.5916,16255416822.1635,-4449882898.49761,"
        "406048261.565618,"},
    {1, "3.654,3.656,9144190250.60319,-7503085314.28539,2052170231.34609,"
        "-187096523.130943,"},
    {25, "6.20762286860582,6.55499799277399,727.700852530816,-40.9471822146622,"
         "3.65322846095423,-0.164257858627008,"},
    {26, "6.55499799277399,6.90913659664288,775.164275510926,-62.669579353923,"
         "6.96709631617048,-0.33277394659883,"},
    {62, "22.7141987212017,22.7157360406091,2209885720375.37,-291874787294.295,"
         "12849969489.9683,-188575974.568224,"},
    {63, "22.7157360406091,22.7167512690355,-3682370276042.24,486298015808.009,"
         "-21407023182.9153,314115091.097181,"},
};

template <typename Number>
Number value_of(const std::string& decimal) {
  Number value{};
  std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  return value;
}

// A binary32 node value widened to double, as the spline saw it.
double widened_single(int ten_thousandths) {
  return value_of<float>(four_decimal_text(ten_thousandths));
}

double wavelength_of(std::size_t node) { return 380 + 5 * static_cast<double>(node); }

std::string row_text(std::initializer_list<double> items) {
  std::string text;
  for (const double item : items) text += item_text(item) + ",";
  return text;
}

// Rows 1 to 23 and 38 onwards of a locus spline through nodes 380, 385, … nm.
std::vector<std::string> locus_rows(const std::vector<double>& node_values,
                                    const RowQuotes& published_rows,
                                    std::vector<std::size_t>& quoted) {
  std::vector<double> wavelengths;
  for (std::size_t k = 0; k < node_values.size(); ++k) wavelengths.push_back(wavelength_of(k));
  const std::vector<Monomials> pieces = natural_spline_pieces(wavelengths, node_values);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::size_t number = i + 1;
    if (number > last_row_before_gap && number < first_row_after_gap) continue;
    const auto published = published_rows.find(number);
    if (published != published_rows.end()) {
      quoted.push_back(rows.size());
      rows.push_back(published->second);
      continue;
    }
    const Monomials& p = pieces[i];
    rows.push_back(row_text({static_cast<double>(number), wavelengths[i], wavelengths[i + 1],
                             p.c0, p.c1, p.c2, p.c3}));
  }
  return rows;
}

std::vector<std::string> locus_x_rows(const std::vector<LocusSample>& samples,
                                      const RowQuotes& quotes, std::vector<std::size_t>& quoted) {
  std::vector<double> x;
  for (const LocusSample& sample : samples) x.push_back(widened_single(sample.x));
  return locus_rows(x, quotes, quoted);
}

std::vector<std::string> locus_z_rows(const std::vector<LocusSample>& samples,
                                      const RowQuotes& quotes, std::vector<std::size_t>& quoted) {
  std::vector<double> z;
  for (std::size_t k = 0; k <= locus_z_last_node; ++k) {
    z.push_back(widened_single(10000 - samples[k].x - samples[k].y));
  }
  std::vector<std::string> rows = locus_rows(z, quotes, quoted);
  rows.insert(rows.end(), std::begin(locus_z_constant_rows), std::end(locus_z_constant_rows));
  return rows;
}

// The hue parameter with every operation rounded to double.
double hue_parameter(double x, double y, double z) {
  double h = 0;
  if (y >= x && z >= x) {
    const double t = (y - z) / (1 - 3 * x);
    h = 16 - 5 * t;
  }
  if (x >= y && z >= y) {
    const double t = (z - x) / (1 - 3 * y);
    h = 26 - 5 * t;
  }
  if (y >= z && x >= z) {
    const double t = (x - y) / (1 - 3 * z);
    h = 6 - 5 * t;
  }
  return h;
}

double hue_of(const LocusSample& sample) {
  const double x = value_of<double>(four_decimal_text(sample.x));
  const double y = value_of<double>(four_decimal_text(sample.y));
  const double z = (1 - x) - y;
  return hue_parameter(x, y, z);
}

// The 700-nm bound was computed from the single-precision x and y, with z = 0.
double hue_bound_at_700(const LocusSample& sample) {
  return hue_parameter(widened_single(sample.x), widened_single(sample.y), 0);
}

std::vector<std::string> hue_rows(const std::vector<LocusSample>& samples,
                                  const RowQuotes& quotes, std::vector<std::size_t>& quoted) {
  const std::size_t last = samples.size() - 1;  // 700 nm

  // Bounds from 700 nm down to 380 nm, so that h rises row by row.
  std::vector<double> bounds{hue_bound_at_700(samples[last])};
  for (std::size_t k = last; k-- > 0;) bounds.push_back(hue_of(samples[k]));

  // The spline runs over ascending wavelength. Its node at 700 nm is the decimal 3.653:
  // neither the hue computed in double from the published x and y (3.6529999999999996)
  // nor the stored bound taken from their single values.
  std::vector<double> h;
  std::vector<double> wavelengths;
  for (std::size_t k = 0; k <= last; ++k) {
    h.push_back(k == last ? hue_at_700_nm : bounds[last - k]);
    wavelengths.push_back(wavelength_of(k));
  }
  const std::vector<Monomials> pieces = natural_spline_pieces(h, wavelengths);

  std::vector<std::string> rows;
  for (std::size_t row = 0; row < last; ++row) {
    const auto published = quotes.find(row);
    if (published != quotes.end()) {
      quoted.push_back(rows.size());
      rows.push_back(published->second);
      continue;
    }
    const Monomials& p = pieces[last - 1 - row];
    rows.push_back(row_text({bounds[row], bounds[row + 1], p.c0, p.c1, p.c2, p.c3}));
  }
  return rows;
}

std::vector<std::string> cumulative_table_rows() {
  std::vector<std::string> rows;
  for (const auto& row : cumulative_rows) {
    rows.push_back(std::string(row[0]) + "," + row[1] + "," + row[2] + ",");
  }
  return rows;
}

}  // namespace

StreamTables build_stream_tables(const std::vector<LocusSample>& samples,
                                 PublishedRows published) {
  const bool quoting = published == PublishedRows::quoted;
  const RowQuotes none;
  StreamTables tables;
  tables.locus_x = locus_x_rows(samples, quoting ? published_locus_x_rows : none, tables.quoted_locus_x);
  tables.locus_z = locus_z_rows(samples, quoting ? published_locus_z_rows : none, tables.quoted_locus_z);
  tables.stray_item = "0,";
  tables.hue = hue_rows(samples, quoting ? published_hue_rows : none, tables.quoted_hue);
  tables.cumulative = cumulative_table_rows();
  return tables;
}

std::string stream_text(const StreamTables& tables) {
  std::string text;
  for (const std::string& row : tables.locus_x) text += row;
  for (const std::string& row : tables.locus_z) text += row;
  text += tables.stray_item;
  for (const std::string& row : tables.hue) text += row;
  for (const std::string& row : tables.cumulative) text += row;
  return text;
}

}  // namespace optcolour::tools
