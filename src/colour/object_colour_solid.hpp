#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "colour/extended_tristimulus.hpp"

namespace optcolour::colour {

// A reflecting interval of the spectrum: the reflectance is 1 from `from` to `to` (nm).
struct Band {
  extended from;
  extended to;
};

// What the support function finds for a normal n: the largest n·p of all object colours
// p, the optimal colour that reaches it (reflecting exactly where n·w(λ) > 0), and the
// second derivative of h at n, which Newton's method needs: Σ w wᵀ / |d(n·w)/dλ| over the
// edges of the bands inside the spectrum.
struct Support {
  extended height = 0;
  ExtendedTristimulus colour{0, 0, 0};
  std::vector<Band> bands;
  int transitions = 0;  // the edges of the bands strictly inside the spectrum
  std::array<std::array<extended, 3>, 3> curvature{};
};

// All object colours of a basis: every reflectance between 0 and 1 seen through the
// weighted colour-matching functions w(λ) = (S·x̄, S·ȳ, S·z̄). The functions are linear
// between their 1-nm samples, so every integral here is exact in closed form, and the
// solid's support function h(n) = ∫ max(0, n·w(λ)) dλ is too: n·w is linear on each
// 1-nm piece, and its sign changes where it crosses 0 there.
// X, Y, Z are the CIE's: scaled so that the white (the perfect reflector) has Y = 100.
//   1931 2° under E: white() -> 100.008…, 100, 100.033…
class ObjectColourSolid {
 public:
  // The weighted functions at first_nm, first_nm + 1, …: at least two samples, with a
  // positive integral of S·ȳ.
  ObjectColourSolid(std::span<const ExtendedTristimulus> weighted, int first_nm);

  extended first_nm() const { return first_nm_; }
  extended last_nm() const { return first_nm_ + static_cast<extended>(samples_.size() - 1); }
  std::size_t sample_count() const { return samples_.size(); }
  // The scaled weighted functions at first_nm + i.
  const ExtendedTristimulus& sample(std::size_t i) const { return samples_[i]; }
  // Its length |w|, which bounds the rounding of n·w.
  extended sample_size(std::size_t i) const { return sizes_[i]; }

  const ExtendedTristimulus& white() const { return up_to_sample_.back(); }

  // The scaled weighted functions at a wavelength of the spectrum, linear between samples.
  ExtendedTristimulus at(extended nm) const;

  // The colour of the reflectance 1 from the spectrum's start up to the wavelength.
  ExtendedTristimulus up_to(extended nm) const;

  // The shortest wavelength whose up_to() has the luminance factor Y (0 <= Y <= 100):
  // the inverse of the cumulative ȳ, solved on its piece (a quadratic).
  extended reaching(extended Y) const;

  // The colour of the reflectance 1 from a to b, summed piece by piece so that a narrow
  // band keeps its digits: within one piece (b − a)·(w(a) + w(b))/2.
  ExtendedTristimulus between(extended a, extended b) const;

  // The shortest wavelength from `from` on whose band has the luminance factor Y, solved
  // on its piece; within from's own piece without taking differences of the sums, so
  // that a tiny Y keeps its digits.
  extended reaching_from(extended from, extended Y) const;

  // A wavelength with its place on the 1-nm pieces, found once where several of the
  // functions below take the same wavelength (the edges of a two-transition colour,
  // solved many times over): each gives exactly what it gives for the wavelength alone.
  struct Place {
    extended nm;
    std::size_t i;  // the piece it lies on (the first at or before the spectrum's start)
    extended u;     // how far into it, from 0 to 1 (a hair outside where nm lies that close to a sample)
  };
  Place place_of(extended nm) const;
  ExtendedTristimulus at(const Place& place) const;
  // up_to(nm).Y alone.
  extended luminance_up_to(const Place& place) const;
  ExtendedTristimulus between(Place a, Place b) const;
  extended reaching_from(Place from, extended Y) const;

  // The colour of a reflectance that is 1 on the bands and 0 elsewhere.
  ExtendedTristimulus colour_of(std::span<const Band> bands) const;

  // The edges of the bands strictly inside the spectrum.
  int transitions_of(std::span<const Band> bands) const;

  // The support function at the normal, into `found` (whose band storage is reused).
  void support(const ExtendedTristimulus& normal, Support& found) const;

  // Whether the bands are where n·w > 0: n·w is not below 0 at a sample on a band nor
  // above 0 off the bands (the samples on an edge inside the spectrum aside), but for
  // `rounding` times the sample's size, the error a computed n carries into n·w. Being
  // linear between the samples, n·w then has that sign everywhere.
  bool positive_on(const ExtendedTristimulus& normal, std::span<const Band> bands, extended rounding) const;

 private:
  struct Piece {
    std::size_t i;  // the sample it starts at
    extended u;     // how far into it, from 0 to 1
  };
  Piece piece_of(extended nm) const;

  // n·w is first computed in double precision, where n and w rounded to double and the
  // products and sums stay within `margin` times |w| of it: farther from 0 its sign is
  // certain, and only nearer is it computed again in extended precision.
  struct Screen {
    double x;
    double y;
    double z;
    double margin;
    double length;  // at least |n|
  };
  Screen screen_of(const ExtendedTristimulus& normal) const;

  // Runs of block_size samples, each seen as a stretch of a line and a ball about it:
  // every sample of the run is centre + t·along + e with |t| <= 1 and |e| <= radius (all
  // in double precision). Where n·centre lies farther from 0 than |n·along| + |n|·radius
  // and the screen's rounding, n·w has that sign on the whole run, and the support passes
  // it at once. The line follows the run closely, so that a normal nearly across all of
  // it (as along the still chromaticity of 1931 beyond 700 nm) passes it too.
  // Where |n|·radius is too wide, e is split across and within the plane of centre and
  // along (unit normal m): |n·e| <= |n·m|·|e·m| + |n − (n·m)·m|·|e − (e·m)·m|, with room
  // for the rounding of m and of both factors. Where the samples lie nearly in that plane
  // and n nearly across it (the 1931 reds, whose chromaticities lie on a line), the first
  // term is small and the second is |n|'s small part within the plane times the run's bend.
  // Runs of long_block_size samples (a whole number of blocks) are seen so too and passed
  // first: a normal far from a stretch of the spectrum passes it in one test.
  static constexpr std::size_t block_size = 8;
  static constexpr std::size_t long_block_size = 32;
  static_assert(long_block_size % block_size == 0);
  struct Block {
    double x;
    double y;
    double z;
    double along_x;
    double along_y;
    double along_z;
    double size;    // |centre| + |along|, for the rounding of the products with n
    double radius;  // at least |e| for each sample of the run
    double across_x;  // m, 0 where centre and along span no plane
    double across_y;
    double across_z;
    double off_plane;  // at least |e·m| for each sample of the run
    double in_plane;   // at least |e − (e·m)·m| for each sample of the run
  };
  // The runs of `size` samples from the first, the last one shorter where they do not fill it.
  std::vector<Block> blocks_of(std::size_t size) const;

  // 1 where n·w is surely positive on the whole block, −1 where surely not, 0 otherwise.
  // Inline: the support and the check of a limit take it every eight samples.
  static int block_sign(const Block& block, const Screen& screen) {
    const double value = screen.x * block.x + screen.y * block.y + screen.z * block.z;
    const double along = screen.x * block.along_x + screen.y * block.along_y + screen.z * block.along_z;
    const double fixed = std::abs(along) + screen.margin * block.size;
    const double slack = fixed + screen.length * block.radius;
    if (value > slack) return 1;
    if (value < -slack) return -1;
    const double across = screen.x * block.across_x + screen.y * block.across_y + screen.z * block.across_z;
    const double within_x = screen.x - across * block.across_x;
    const double within_y = screen.y - across * block.across_y;
    const double within_z = screen.z - across * block.across_z;
    const double within = std::sqrt(within_x * within_x + within_y * within_y + within_z * within_z);
    const double rounding = 1e-14 * screen.length;
    const double split = (fixed + (std::abs(across) + rounding) * block.off_plane + (within + rounding) * block.in_plane) *
                         (1 + 1e-12);
    return (value > split) - (value < -split);
  }

  // The index of the first cumulative sum, from the second on, whose luminance reaches Y
  // (below white().Y): what a binary search over the extended sums finds, found instead
  // from an evenly spaced table over Y and a few extended comparisons beside its guess,
  // which give the same index where the sums never fall.
  std::size_t first_sum_reaching(extended Y) const;

  extended first_nm_;
  std::vector<ExtendedTristimulus> samples_;
  std::vector<ExtendedTristimulus> up_to_sample_;
  std::vector<extended> sizes_;  // each sample's length |w|
  // The samples and their lengths in double precision, for the screen.
  std::vector<double> x_;
  std::vector<double> y_;
  std::vector<double> z_;
  std::vector<double> double_sizes_;
  std::vector<Block> blocks_;
  std::vector<Block> long_blocks_;
  // For first_sum_reaching(): whether the sums' luminances never fall (the samples'
  // luminances are not negative), and for each of sum_guesses_.size() − 1 even steps of
  // the white's luminance, the first index whose sum reaches the step's start.
  bool sums_rise_;
  std::vector<std::size_t> sum_guesses_;
};

}  // namespace optcolour::colour
