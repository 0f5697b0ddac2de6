#include "plot/plot_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "classic/classic_basis.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "plot/ab_picture.hpp"
#include "plot/ab_sections.hpp"
#include "plot/plot_axes.hpp"
#include "plot/full_colour_curve.hpp"
#include "plot/plot_mode.hpp"
#include "three_point_basis.hpp"
#include "xml_tree.hpp"

namespace optcolour::plot {
namespace {

using testing::XmlElement;

// The picture of a typed wavelength, or of none, as the program draws it.
std::string picture_of(const std::optional<std::string>& typed) {
  static const classic::ClassicBasis basis;
  static const FullColourCurves curves = full_colour_curves(basis);
  if (!typed) return plot_picture(curves, std::nullopt, basis);
  const auto calculation = basis.calculate(std::strtof(typed->c_str(), nullptr));
  if (!calculation) return {};
  return plot_picture(curves, PlottedCalculation{*typed, *calculation}, basis);
}

double number_attribute(const XmlElement& element, const std::string& name) {
  const std::string& text = element.attributes.at(name);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Where a chromaticity lies in the picture, read off the diagram's frame (the axes'
// one rectangle, x from 0 to 0.8 and y from 0 to 0.9) rather than the code's scale.
struct FrameScale {
  double left, bottom, per_x, per_y;
  std::pair<double, double> pixel(double x, double y) const {
    return {left + x * per_x, bottom - y * per_y};
  }
};
FrameScale frame_scale(const XmlElement& root) {
  const XmlElement* axes = root.find_id("axes");
  const XmlElement& frame = *axes->all("rect").at(0);
  const double width = number_attribute(frame, "width");
  const double height = number_attribute(frame, "height");
  return {number_attribute(frame, "x"), number_attribute(frame, "y") + height, width / 0.8,
          height / 0.9};
}

// A polyline's points, "x,y x,y …".
std::vector<std::pair<double, double>> points_of(const XmlElement& polyline) {
  std::vector<std::pair<double, double>> points;
  const std::string& text = polyline.attributes.at("points");
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t comma = text.find(',', at);
    const std::size_t space = std::min(text.find(' ', comma), text.size());
    double x = 0;
    double y = 0;
    std::from_chars(text.data() + at, text.data() + comma, x);
    std::from_chars(text.data() + comma + 1, text.data() + space, y);
    points.emplace_back(x, y);
    at = space + 1;
  }
  return points;
}

// A point of an element given by two of its attributes, "cx" and "cy" or "x1" and "y1".
std::pair<double, double> point_of(const XmlElement& element, const std::string& x,
                                   const std::string& y) {
  return {number_attribute(element, x), number_attribute(element, y)};
}

// The picture writes its numbers with two decimals, so each is within 0.005 px.
void expect_at(std::pair<double, double> drawn, std::pair<double, double> expected,
               const char* what) {
  EXPECT_NEAR(drawn.first, expected.first, 0.006) << what;
  EXPECT_NEAR(drawn.second, expected.second, 0.006) << what;
}

// A pigment's dot: where it is and its fill, against the worked example's chromaticity
// and the colour an independent conversion gives it (none where that conversion puts a
// component within a hundredth of a rounding boundary).
struct ExpectedPigment {
  const char* id;
  double x;
  double y;
  const char* fill;
  std::vector<std::string> texts;  // as its label must show them
};

struct PictureCase {
  const char* name;
  const char* typed;
  std::vector<std::string> present_ids;
  std::vector<std::string> absent_ids;
  std::vector<ExpectedPigment> pigments;
  std::vector<std::string> caption_texts;
  std::vector<std::string> point_label_texts;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> diagram_ids = {
    "axes", "spectral-locus", "purple-line", "white-point", "full-colours-middle",
    "full-colours-middle-gap", "legend", "caption", "locus-labels"};

class PlotPicture : public ::testing::TestWithParam<PictureCase> {};

// The numbers of the worked examples (the dialogue's values), each where the picture
// says it is, and the elements of the branch, not those of the other.
TEST_P(PlotPicture, ShowsTheCalculationOfTheWorkedExample) {
  const PictureCase& c = GetParam();
  const std::string svg = picture_of(std::string(c.typed));
  const auto parsed = testing::parse_xml(svg);
  ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
  const XmlElement& root = *parsed.root;
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.attributes.at("version"), "1.1");
  EXPECT_EQ(root.attributes.at("width"), "800");

  for (const std::string& id : diagram_ids) EXPECT_NE(root.find_id(id), nullptr) << id;
  for (const std::string& id : c.present_ids) EXPECT_NE(root.find_id(id), nullptr) << id;
  for (const std::string& id : c.absent_ids) EXPECT_EQ(root.find_id(id), nullptr) << id;

  const FrameScale scale = frame_scale(root);
  for (const ExpectedPigment& pigment : c.pigments) {
    SCOPED_TRACE(pigment.id);
    const XmlElement* group = root.find_id(pigment.id);
    ASSERT_NE(group, nullptr);
    const auto circles = group->all("circle");
    ASSERT_EQ(circles.size(), 1u);
    const auto [px, py] = scale.pixel(pigment.x, pigment.y);
    EXPECT_NEAR(number_attribute(*circles[0], "cx"), px, 0.01);
    EXPECT_NEAR(number_attribute(*circles[0], "cy"), py, 0.01);
    if (pigment.fill) {
      EXPECT_EQ(circles[0]->attributes.at("fill"), pigment.fill);
    }
    const std::string label = group->all_text();
    for (const std::string& text : pigment.texts) {
      EXPECT_NE(label.find(text), std::string::npos) << text << " in\n" << label;
    }
  }
  const std::string caption = root.find_id("caption")->all_text();
  for (const std::string& text : c.caption_texts) {
    EXPECT_NE(caption.find(text), std::string::npos) << text << " in\n" << caption;
  }
  const std::string point_labels = root.find_id("point-labels")->all_text();
  for (const std::string& text : c.point_label_texts) {
    EXPECT_NE(point_labels.find(text), std::string::npos) << text << " in\n" << point_labels;
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PlotPicture,
    ::testing::Values(
        PictureCase{"pair_600",
                    "600",
                    {"band-middle", "pair-line", "hue-equal-middle"},
                    {"band-short-end", "band-long-end", "input-line", "hue-equal-middle-gap",
                     "pigment-short-end", "pigment-long-end"},
                    {{"pigment-middle", .3597173, .5928184, "#70ff00",
                      {"middle pigment", "x = 0.3597173", "y = 0.5928184", "M = 79.16",
                       "l1 = 558.706", "l2 = -558.706"}},
                     {"pigment-middle-gap", .3121852, .1253424, "#ec00ff",
                      {"middle-gap pigment", "x = 0.3121852", "y = 0.1253424", "M = 79.16"}}},
                    {"Input 600 nm", "branch: pair", "l = 489.996 nm", "lc = 600 nm",
                     "Bradford-adapted", "clipped"},
                    {"l = 489.996", "lc = 600", "558.706", "-558.706"}},
        PictureCase{"end_pigments_520",
                    "520",
                    {"band-short-end", "band-long-end", "input-line", "hue-equal-short-end",
                     "hue-equal-long-end"},
                    {"band-middle", "pair-line", "pigment-middle", "pigment-middle-gap"},
                    {{"pigment-short-end", .1273749, .1316143, nullptr,
                      {"short-end pigment", "x = 0.1273749", "y = 0.1316143", "M = 81.52",
                       "l1 = 477.487", "l2 = 578.313"}},
                     {"pigment-long-end", .4990646, .4956532, "#ffe500",
                      {"long-end pigment", "x = 0.4990646", "y = 0.4956532", "M = 81.52",
                       "l1 = 578.313", "l2 = 477.487"}}},
                    {"Input 520 nm", "end pigments", "Bradford-adapted"},
                    {"520", "477.487", "578.313"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a wavelength: the diagram and the full colours alone, each curve drawn from
// the hundreds of pairs the calculator gives.
TEST(PlotPictureWithoutWavelength, DrawsTheDiagramAndTheFullColoursOnly) {
  const auto parsed = testing::parse_xml(picture_of(std::nullopt));
  ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
  const XmlElement& root = *parsed.root;
  for (const std::string& id : diagram_ids) EXPECT_NE(root.find_id(id), nullptr) << id;
  for (const char* id : {"pair-line", "input-line", "pigment-middle", "pigment-short-end"}) {
    EXPECT_EQ(root.find_id(id), nullptr) << id;
  }
  for (const char* id : {"full-colours-middle", "full-colours-middle-gap"}) {
    const std::string points = root.find_id(id)->attributes.at("points");
    EXPECT_GT(std::count(points.begin(), points.end(), ' '), 200) << id;
  }
  const std::string locus = root.find_id("spectral-locus")->attributes.at("points");
  EXPECT_EQ(std::count(locus.begin(), locus.end(), ' '), 64);  // 65 published points
}

// --cie 365 is a pair with l = 365: its mark, the line and the band start at the CIE
// locus's own 365-nm point, nearly a pixel from its 380-nm point, where a locus beginning
// at 380 nm would put it; the locus and its ticks begin at 360 nm.
TEST(PlotPictureOfItsBasis, CieMarksAWavelengthBelow380WhereItsLocusHasIt) {
  static const auto built = cie::built_in_basis();
  static const cie::CieBasis& basis = *built;
  const auto sample_at = [&](double wavelength) {
    const auto& locus = basis.spectral_locus();
    const auto found = std::find_if(locus.begin(), locus.end(), [&](const auto& sample) {
      return sample.wavelength == wavelength;
    });
    return found->point;
  };
  const auto parsed = testing::parse_xml(
      plot_picture(FullColourCurves{}, PlottedCalculation{"365", *basis.calculate(365)}, basis));
  ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
  const XmlElement& root = *parsed.root;
  const FrameScale scale = frame_scale(root);
  const auto [x365, y365] = sample_at(365);
  const auto [x380, y380] = sample_at(380);
  const auto [x360, y360] = sample_at(360);
  const std::pair<double, double> at_365 = scale.pixel(x365, y365);
  const std::pair<double, double> at_380 = scale.pixel(x380, y380);
  ASSERT_GT(std::hypot(at_365.first - at_380.first, at_365.second - at_380.second), 0.5);

  expect_at(points_of(*root.find_id("pair-line")).front(), at_365, "the pair line from l");
  expect_at(points_of(*root.find_id("band-middle")).front(), at_365, "the band from l");
  expect_at(point_of(*root.find_id("marked-points")->all("circle").at(0), "cx", "cy"), at_365,
            "the mark of l");
  EXPECT_NE(root.find_id("point-labels")->all_text().find("l = 365"), std::string::npos);

  const auto locus = points_of(*root.find_id("spectral-locus"));
  EXPECT_EQ(locus.size(), basis.spectral_locus().size());
  expect_at(locus.front(), scale.pixel(x360, y360), "the locus from 360 nm");
  expect_at(point_of(*root.find_id("locus-labels")->all("line").at(0), "x1", "y1"),
            scale.pixel(x360, y360), "the first tick at 360 nm");
  const std::string legend = root.find_id("legend")->all_text();
  EXPECT_NE(legend.find("spectral locus, nm (the functions' 1-nm points)"), std::string::npos);
}

// A basis of three points and a white of its own: the locus is its three points, the
// purple line joins the outer two, the white point and the lines through it are at its
// white, and the pigments that are its white and a fifth of it show white and the grey
// of 20 % (as 100 and 20 of the equal-energy white do).
TEST(PlotPictureOfItsBasis, DrawsTheLocusAndWhiteOfAnyBasis) {
  const ThreePointBasis basis;
  const auto parsed = testing::parse_xml(
      plot_picture(FullColourCurves{}, PlottedCalculation{"520", *basis.calculate(520)}, basis));
  ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
  const XmlElement& root = *parsed.root;
  const FrameScale scale = frame_scale(root);
  const auto white = scale.pixel(0.28125, 0.3125);
  const auto violet = scale.pixel(0.17, 0.01);
  const auto green = scale.pixel(0.07, 0.83);
  const auto red = scale.pixel(0.73, 0.27);

  expect_at(point_of(*root.find_id("white-point"), "cx", "cy"), white, "the white point");
  const auto locus = points_of(*root.find_id("spectral-locus"));
  ASSERT_EQ(locus.size(), 3u);
  expect_at(locus[0], violet, "400 nm");
  expect_at(locus[1], green, "520 nm");
  expect_at(locus[2], red, "700 nm");
  expect_at(point_of(*root.find_id("purple-line"), "x1", "y1"), violet, "the purple line's start");
  expect_at(point_of(*root.find_id("purple-line"), "x2", "y2"), red, "the purple line's end");
  for (const char* id : {"input-line", "hue-equal-short-end"}) {
    const auto line = points_of(*root.find_id(id));
    ASSERT_EQ(line.size(), 3u) << id;
    expect_at(line[0], green, id);
    expect_at(line[1], white, id);
  }
  EXPECT_EQ(root.find_id("pigment-short-end")->all("circle").at(0)->attributes.at("fill"),
            "#ffffff");
  EXPECT_EQ(root.find_id("pigment-long-end")->all("circle").at(0)->attributes.at("fill"),
            "#7c7c7c");
  EXPECT_NE(root.find_id("legend")->all_text().find("spectral locus, nm (three test points)"),
            std::string::npos);
}

std::string file_contents(const std::string& path);

// The MacAdam limits: each a closed line of 360 hue angles through the limit points (as
// each is found on its own), labelled with its Y, named in the legend and the caption.
TEST(PlotPictureWithLimits, DrawsEachLimitClosedAndLabelledWithItsY) {
  const auto basis = cie::built_in_basis();
  const std::vector<double> Ys = {10, 50};
  const std::vector<LimitCurve> limits = limit_curves(*basis->object_colours(), Ys);
  const auto parsed = testing::parse_xml(plot_picture(FullColourCurves{}, std::nullopt, *basis, limits));
  ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
  const XmlElement& root = *parsed.root;
  const FrameScale scale = frame_scale(root);
  const XmlElement* group = root.find_id("macadam-limits");
  ASSERT_NE(group, nullptr);
  const auto curves = group->all("polyline");
  ASSERT_EQ(curves.size(), 2u);
  for (std::size_t c = 0; c < 2; ++c) {
    const auto points = points_of(*curves[c]);
    ASSERT_EQ(points.size(), 361u);
    EXPECT_EQ(points.front(), points.back());
    for (int degrees = 0; degrees < 360; degrees += 45) {
      const colour::LimitPoint limit = colour::limit_at(*basis->object_colours(), Ys[c], degrees);
      const colour::ExtendedChromaticity at = colour::chromaticity_of(limit.colour);
      expect_at(points[static_cast<std::size_t>(degrees)],
                scale.pixel(static_cast<double>(at.x), static_cast<double>(at.y)), "a limit point");
    }
  }
  const std::string labels = root.find_id("macadam-limit-labels")->all_text();
  EXPECT_NE(labels.find("Y = 10"), std::string::npos) << labels;
  EXPECT_NE(labels.find("Y = 50"), std::string::npos) << labels;
  EXPECT_NE(root.find_id("legend")->all_text().find("MacAdam limits"), std::string::npos);
  EXPECT_NE(root.find_id("caption")->all_text().find("MacAdam limits at Y = 10, 50"), std::string::npos);
  EXPECT_EQ(testing::parse_xml(picture_of(std::nullopt)).root->find_id("macadam-limits"), nullptr);
}

// Limits given in any order are drawn in the order of Y, each in its own colour of one
// palette, from red at the lowest Y to indigo at the highest; the legend shows each
// line in its colour beside its Y, and the label is in the same colour.
TEST(PlotPictureWithLimits, EachLimitItsColourInTheOrderOfY) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const std::vector<LimitCurve> limits = limit_curves(*basis->object_colours(), std::vector<double>{90, 10, 50});
  ASSERT_EQ(limits.size(), 3u);
  EXPECT_EQ(limits[0].luminance_factor, 10);
  EXPECT_EQ(limits[2].luminance_factor, 90);
  EXPECT_EQ(limits[0].colour, "#b2182b");
  EXPECT_EQ(limits[2].colour, "#5e4fa2");
  EXPECT_EQ(limit_colour(0, 1), "#b2182b");
  const auto root = testing::parse_xml(plot_picture(FullColourCurves{}, std::nullopt, *basis, limits)).root;
  const auto curves = root->find_id("macadam-limits")->all("polyline");
  const auto legend_lines = root->find_id("legend")->all("line");
  const auto legend_texts = root->find_id("legend")->all("text");
  const auto label_texts = root->find_id("macadam-limit-labels")->all("text");
  ASSERT_EQ(curves.size(), 3u);
  ASSERT_EQ(label_texts.size(), 3u);
  std::vector<std::string> strokes;
  for (std::size_t c = 0; c < 3; ++c) {
    const std::string& stroke = curves[c]->attributes.at("stroke");
    EXPECT_EQ(stroke, limits[c].colour);
    strokes.push_back(stroke);
    const std::string named = "Y = " + std::string(c == 0 ? "10" : c == 1 ? "50" : "90");
    // The legend's last lines are the limits', in order.
    EXPECT_EQ(legend_lines[legend_lines.size() - 3 + c]->attributes.at("stroke"), stroke);
    EXPECT_EQ(legend_texts[legend_texts.size() - 3 + c]->text, named);
    EXPECT_EQ(label_texts[c]->text, named);
    EXPECT_EQ(label_texts[c]->attributes.at("fill"), stroke);
  }
  std::sort(strokes.begin(), strokes.end());
  EXPECT_EQ(std::unique(strokes.begin(), strokes.end()), strokes.end()) << "two limits share a colour";
}

// The grey curves of the full colours go with a wavelength, or where nothing else is
// drawn; beside limits alone they would read as one more limit.
TEST(PlotPictureWithLimits, TheFullColoursOnlyWithAWavelength) {
  EXPECT_TRUE(shows_full_colours(true, true));
  EXPECT_TRUE(shows_full_colours(true, false));
  EXPECT_TRUE(shows_full_colours(false, false));
  EXPECT_FALSE(shows_full_colours(false, true));
  const auto basis = cie::built_in_basis();
  const FullColourCurves curves = full_colour_curves(*basis);
  const std::vector<LimitCurve> limits = limit_curves(*basis->object_colours(), std::vector<double>{50});
  const auto alone = testing::parse_xml(plot_picture(curves, std::nullopt, *basis, limits)).root;
  EXPECT_EQ(alone->find_id("full-colours-middle"), nullptr);
  EXPECT_EQ(alone->find_id("legend")->all_text().find("full colours"), std::string::npos);
  const PlottedCalculation plotted{"600", *basis->calculate(600)};
  const auto with_wavelength = testing::parse_xml(plot_picture(curves, plotted, *basis, limits)).root;
  EXPECT_NE(with_wavelength->find_id("full-colours-middle"), nullptr);
  EXPECT_NE(with_wavelength->find_id("legend")->all_text().find("full colours"), std::string::npos);
}

// Many limits: twelve of them, spread over the order of Y from the lowest to the
// highest, are labelled and named in the legend, and the caption gives the range.
TEST(PlotPictureWithLimits, ManyLimitsNameTwelveOfThem) {
  EXPECT_EQ(named_limits(3), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(named_limits(12).size(), 12u);
  EXPECT_EQ(named_limits(23), (std::vector<std::size_t>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
  const std::vector<std::size_t> of_800 = named_limits(800);
  ASSERT_EQ(of_800.size(), 12u);
  EXPECT_EQ(of_800.front(), 0u);
  EXPECT_EQ(of_800.back(), 799u);
  EXPECT_TRUE(std::is_sorted(of_800.begin(), of_800.end()));

  const auto basis = cie::built_in_basis();
  std::vector<double> Ys;
  for (int Y = 3; Y <= 69; Y += 3) Ys.push_back(Y);
  const auto root =
      testing::parse_xml(plot_picture(FullColourCurves{}, std::nullopt, *basis, limit_curves(*basis->object_colours(), Ys)))
          .root;
  EXPECT_EQ(root->find_id("macadam-limits")->all("polyline").size(), 23u);
  const std::string legend = root->find_id("legend")->all_text();
  EXPECT_NE(legend.find("(12 of 23)"), std::string::npos) << legend;
  EXPECT_NE(legend.find("Y = 3\n"), std::string::npos) << legend;
  EXPECT_NE(legend.find("Y = 69"), std::string::npos) << legend;
  EXPECT_EQ(legend.find("Y = 6\n"), std::string::npos) << legend;
  EXPECT_LE(root->find_id("macadam-limit-labels")->all("text").size(), 12u);
  EXPECT_NE(root->find_id("caption")->all_text().find("MacAdam limits at 23 luminance factors from Y = 3 to 69"),
            std::string::npos);
}

// The caption lists the limits' luminance factors where they fit the picture's width;
// a list that would run off it gives their number and range instead.
TEST(PlotPictureWithLimits, TheCaptionListsTheLimitsWhereTheyFit) {
  const auto basis = cie::built_in_basis();
  const auto limits_at = [](std::vector<double> Ys) {
    std::vector<LimitCurve> limits;
    for (std::size_t i = 0; i < Ys.size(); ++i) {
      limits.push_back({Ys[i], {{0.3, 0.3}, {0.4, 0.3}, {0.35, 0.4}}, limit_colour(i, Ys.size())});
    }
    return limits;
  };
  const struct {
    std::vector<LimitCurve> limits;
    const char* line;
  } cases[] = {
      {limits_at({10, 30, 50}), "The MacAdam limits at Y = 10, 30, 50"},
      {limits_at({10.0625, 20.0625, 30.0625, 40.0625, 50.0625, 60.0625, 70.0625, 80.0625, 90.0625, 95.0625}),
       "The MacAdam limits at 10 luminance factors from Y = 10.0625 to 95.0625"},
  };
  for (const auto& c : cases) {
    const auto root = testing::parse_xml(plot_picture(FullColourCurves{}, std::nullopt, *basis, c.limits)).root;
    EXPECT_EQ(root->find_id("caption")->all("text").at(1)->text, c.line);
  }
}

// The README's picture of the limits is the program's own, as it draws it now.
TEST(PlotPictureWithLimits, TheReadmesPictureIsTheProgramsOwn) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const std::vector<double> Ys = {10, 30, 50, 70, 90};
  EXPECT_EQ(file_contents(LIMITS_PICTURE),
            plot_picture(FullColourCurves{}, std::nullopt, *basis, limit_curves(*basis->object_colours(), Ys)))
      << "make it again: optcolour plot --limits 10,30,50,70,90 --illuminant D65 -o doc/optcolour-limits.svg";
}

std::string file_contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The PNG rsvg-convert makes of an SVG document, or "" when it fails.
std::string rendered_png(const std::string& svg, const std::string& name) {
  const std::string base = ::testing::TempDir() + "optcolour-render-" + name;
  std::ofstream(base + ".svg", std::ios::binary) << svg;
  const std::string command = "rsvg-convert -o '" + base + ".png' '" + base + ".svg'";
  const std::string png = std::system(command.c_str()) == 0 ? file_contents(base + ".png") : "";
  std::remove((base + ".svg").c_str());
  std::remove((base + ".png").c_str());
  return png;
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// A real SVG renderer draws the pictures at 800 px wide, and draws something: a blank
// page of the same size compresses to a few kilobytes, a drawn diagram to many times
// that.
TEST(PlotPictureRendering, RendersToAPictureThatIsNotBlank) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "rsvg-convert is not installed (Debian: librsvg2-bin); the pictures are "
                    "not rendered";
  }
  const std::string blank = rendered_png(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"800\" height=\"920\">"
      "<rect width=\"800\" height=\"920\" fill=\"#fff\"/></svg>",
      "blank");
  ASSERT_GT(blank.size(), 24u);
  for (const char* typed : {"600", "520"}) {
    SCOPED_TRACE(typed);
    const std::string png = rendered_png(picture_of(std::string(typed)), typed);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(big_endian(png, 16), 800u);
    EXPECT_EQ(big_endian(png, 20), big_endian(blank, 20));
    EXPECT_GT(png.size(), 10 * blank.size());
  }
}

// The README's picture is the one the program draws today.
TEST(PlotPictureInTheReadme, IsWhatTheProgramDrawsFor600) {
  EXPECT_EQ(file_contents(README_PICTURE), picture_of(std::string("600")))
      << "make it again: optcolour plot 600 -o doc/optcolour-600.svg";
}

// The checker itself finds the faults it is there for.
TEST(XmlWellFormedness, RefusesBrokenDocuments) {
  for (const char* broken : {"<a><b></a></b>", "<a x=1/>", "<a x=\"1\" x=\"2\"/>", "<a>&nbsp;</a>",
                             "<a>", "<a/><b/>", "<a x=\"<\"/>"}) {
    EXPECT_TRUE(testing::parse_xml(broken).fault.has_value()) << broken;
  }
  EXPECT_FALSE(testing::parse_xml("<?xml version=\"1.0\"?>\n<a x='1'><!-- c --><b>&lt;</b></a>\n")
                   .fault.has_value());
}

// The axes are named as the basis's diagram names its coordinates: x, y on the 1931
// observer and the classic tables, x10, y10 on the 1964 observer, xF, yF and xF,10,
// yF,10 on the 2015 observers, each subscript set as one.
TEST(PlotPictureOfItsBasis, NamesTheAxesAsItsDiagramDoes) {
  const classic::ClassicBasis classic;
  const struct {
    const char* observer;  // nullptr: the classic tables
    AxisName x;
    AxisName y;
  } cases[] = {
      {nullptr, {"x", ""}, {"y", ""}},           {"1931", {"x", ""}, {"y", ""}},
      {"1964", {"x", "10"}, {"y", "10"}},        {"2015-2", {"x", "F"}, {"y", "F"}},
      {"2015-10", {"x", "F,10"}, {"y", "F,10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.observer == nullptr ? "classic" : c.observer);
    const auto cie_basis = c.observer == nullptr ? nullptr : cie::built_in_basis(cie::observer_of(c.observer), "D65");
    const colour::Basis& basis = c.observer == nullptr ? static_cast<const colour::Basis&>(classic) : *cie_basis;
    const AxisNames names = axis_names(basis.facts().diagram);
    EXPECT_EQ(names.x, c.x);
    EXPECT_EQ(names.y, c.y);
    const auto root = testing::parse_xml(plot_picture(FullColourCurves{}, std::nullopt, basis)).root;
    const auto texts = root->find_id("axes")->all("text");
    ASSERT_GE(texts.size(), 2u);
    const AxisName* expected[] = {&c.x, &c.y};
    for (std::size_t i = 0; i < 2; ++i) {
      const XmlElement& name = *texts[texts.size() - 2 + i];
      EXPECT_EQ(name.text, expected[i]->letter);
      const auto subscripts = name.all("tspan");
      if (expected[i]->subscript.empty()) {
        EXPECT_TRUE(subscripts.empty());
      } else {
        ASSERT_EQ(subscripts.size(), 1u);
        EXPECT_EQ(subscripts[0]->text, expected[i]->subscript);
      }
    }
  }
}

// A grid value of the a*b* axes, with its minus sign.
double grid_value(const std::string& text) {
  const std::string minus = "\u2212";
  const bool negative = text.rfind(minus, 0) == 0;
  const std::string digits = negative ? text.substr(minus.size()) : text;
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

// Where a*, b* lie in an a*b* picture, read off its tick labels.
struct AbScale {
  double a0, per_a, b0, per_b;  // the pixel of a* = 0, b* = 0 and the pixels per unit
  std::pair<double, double> pixel(double a, double b) const { return {a0 + a * per_a, b0 - b * per_b}; }
};
AbScale ab_scale(const XmlElement& root) {
  std::vector<std::pair<double, double>> across, up;
  for (const XmlElement* text : root.find_id("axes")->all("text")) {
    if (text->text == "a*" || text->text == "b*") continue;
    const bool a_axis = text->attributes.at("text-anchor") == "middle";
    // The b* labels sit 4.5 px below their lines.
    (a_axis ? across : up)
        .emplace_back(grid_value(text->text), a_axis ? number_attribute(*text, "x") : number_attribute(*text, "y") - 4.5);
  }
  const double per_a = (across.back().second - across.front().second) / (across.back().first - across.front().first);
  const double per_b = (up.front().second - up.back().second) / (up.back().first - up.front().first);
  return {across.front().second - across.front().first * per_a, per_a, up.front().second + up.front().first * per_b,
          per_b};
}

// The sections drawn where CIELAB puts the limit of Y(L*): each curve begins at the
// limit at hue 0 round the white (found on its own, taken to a*, b* by the CIE's
// formulas written out here), under the basis's white; each is named in the legend
// and labelled in its colour, and the caption names the lightnesses and the basis.
TEST(AbPicture, DrawsEachSectionWhereItsLimitLiesAndNamesIt) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "LED-V1");
  const colour::ObjectColourSolid& solid = *basis->object_colours();
  const std::vector<double> lightnesses = {50, 20};
  const auto parsed = testing::parse_xml(ab_picture(*basis, ab_sections(solid, lightnesses)));
  ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
  const XmlElement& root = *parsed.root;
  const AbScale scale = ab_scale(root);
  const auto curves = root.find_id("ab-sections")->all("polyline");
  ASSERT_EQ(curves.size(), 2u);
  const colour::ExtendedTristimulus w = solid.white();
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 841 / 108 + 4.0 / 29; };
  const double luminances[] = {2.9890524416745254, 18.418651851244412};  // L* 20, 50
  for (std::size_t c = 0; c < 2; ++c) {
    const colour::LimitPoint limit = colour::limit_at(solid, luminances[c], 0);
    const double fy = f(static_cast<double>(limit.colour.Y / w.Y));
    const double a = 500 * (f(static_cast<double>(limit.colour.X / w.X)) - fy);
    const double b = 200 * (fy - f(static_cast<double>(limit.colour.Z / w.Z)));
    expect_at(points_of(*curves[c]).front(), scale.pixel(a, b), "the section's first point");
  }
  const auto legend_lines = root.find_id("legend")->all("line");
  const auto legend_texts = root.find_id("legend")->all("text");
  const auto labels = root.find_id("ab-section-labels")->all("text");
  ASSERT_EQ(labels.size(), 2u);
  for (std::size_t c = 0; c < 2; ++c) {
    const std::string named = c == 0 ? "L* = 20" : "L* = 50";
    const std::string& stroke = curves[c]->attributes.at("stroke");
    EXPECT_EQ(stroke, limit_colour(c, 2));
    EXPECT_EQ(legend_lines[legend_lines.size() - 2 + c]->attributes.at("stroke"), stroke);
    EXPECT_EQ(legend_texts[legend_texts.size() - 2 + c]->text, named);
    EXPECT_EQ(labels[c]->text, named);
  }
  const std::string caption = root.find_id("caption")->all_text();
  EXPECT_NE(caption.find("CIELAB a*b*"), std::string::npos) << caption;
  EXPECT_NE(caption.find("The MacAdam limits at L* = 20, 50 against the LED-V1 white"), std::string::npos) << caption;
  EXPECT_NE(caption.find("Computed from the CIE 1931 2\u00b0, LED-V1"), std::string::npos) << caption;
  // Under each curve, its own colours.
  EXPECT_GT(root.find_id("ab-section-colours")->all("polyline").size(), 20u);
}

// The caption lists the lightnesses where the legend names them all and the list fits
// the picture's width; else it gives their number and range.
TEST(AbPicture, TheCaptionListsTheLightnessesWhereTheyFit) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const auto sections_at = [](std::vector<double> lightnesses) {
    std::vector<AbSection> sections;
    for (const double L : lightnesses) {
      sections.push_back({L, {{-L, -L}, {L, -L}, {L, L}, {-L, L}}, {"#000000", "#000000", "#000000", "#000000"}, 0,
                          "#000000"});
    }
    return sections;
  };
  std::vector<double> thirteen;
  for (int L = 5; L <= 65; L += 5) thirteen.push_back(L);
  const struct {
    std::vector<AbSection> sections;
    const char* line;
  } cases[] = {
      {sections_at({20, 50, 80}), "The MacAdam limits at L* = 20, 50, 80 against the D65 white"},
      {sections_at({10, 20, 30, 40, 50, 60, 70, 80, 90}),
       "The MacAdam limits at L* = 10, 20, 30, 40, 50, 60, 70, 80, 90 against the D65 white"},
      {sections_at({10.125, 20.125, 30.125, 40.125, 50.125, 60.125, 70.125, 80.125, 90.125, 95.125}),
       "The MacAdam limits at 10 lightnesses from L* = 10.125 to 95.125 against the D65 white"},
      {sections_at(thirteen), "The MacAdam limits at 13 lightnesses from L* = 5 to 65 against the D65 white"},
  };
  for (const auto& c : cases) {
    const auto root = testing::parse_xml(ab_picture(*basis, c.sections)).root;
    EXPECT_EQ(root->find_id("caption")->all("text").at(1)->text, c.line);
  }
}

// --ab draws a picture of its own: with a wavelength or with limits it is refused and
// nothing is written.
TEST(AbPicture, IsRefusedBesideAWavelengthOrLimits) {
  const auto cie_basis = cie::built_in_basis();
  PlotRequest with_wavelength;
  with_wavelength.lightnesses = {50};
  with_wavelength.typed_wavelength = "600";
  with_wavelength.wavelength = 600;
  PlotRequest with_limits;
  with_limits.lightnesses = {50};
  with_limits.limits = {50};
  for (PlotRequest* request : {&with_wavelength, &with_limits}) request->output = "-";
  EXPECT_EQ(run_plot(with_wavelength, *cie_basis, cie_basis->object_colours()), 2);
  EXPECT_EQ(run_plot(with_limits, *cie_basis, cie_basis->object_colours()), 2);
}

// The README's a*b* picture is the program's own, as it draws it now.
TEST(AbPicture, TheReadmesPictureIsTheProgramsOwn) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const std::vector<double> lightnesses = {20, 50, 80};
  EXPECT_EQ(file_contents(AB_PICTURE), ab_picture(*basis, ab_sections(*basis->object_colours(), lightnesses)))
      << "make it again: optcolour plot --ab 20,50,80 --illuminant D65 -o doc/optcolour-ab.svg";
}

// A real SVG renderer draws the a*b* pictures at 800 × 840 px, and draws something.
TEST(AbPicture, RendersToAPictureThatIsNotBlank) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "rsvg-convert is not installed (Debian: librsvg2-bin); the pictures are not rendered";
  }
  const std::string blank = rendered_png(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"800\" height=\"840\">"
      "<rect width=\"800\" height=\"840\" fill=\"#fff\"/></svg>",
      "ab-blank");
  ASSERT_GT(blank.size(), 24u);
  for (const char* illuminant : {"D65", "LED-V1"}) {
    SCOPED_TRACE(illuminant);
    const auto basis = cie::built_in_basis(cie::observer_of("1931"), illuminant);
    const std::string png =
        rendered_png(ab_picture(*basis, ab_sections(*basis->object_colours(), std::vector<double>{20, 50, 80})),
                     std::string("ab-") + illuminant);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(big_endian(png, 16), 800u);
    EXPECT_EQ(big_endian(png, 20), 840u);
    EXPECT_GT(png.size(), 10 * blank.size());
  }
}

}  // namespace
}  // namespace optcolour::plot
