// The three ways the angle programs draw an angle, with their worked values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angle_shapes.h"
#include "program_tables.h"

namespace veltra {
namespace {

using program_test::Blue;
using program_test::ExpectDisplayList;
using program_test::Prim;
using program_test::Red;

using Method = void (*)(Drawing&, std::string_view, double, double);

Drawing Drawn(Method m, const char* designation, double x, double y) {
  Drawing d;
  m(d, designation, x, y);
  return d;
}

// The six blue lines of a turned angle, each end handed over in single
// precision: compared with the worked values to single precision.
void ExpectLines(const Drawing& d, const std::vector<std::array<double, 4>>& ends) {
  ASSERT_EQ(d.items.size(), ends.size());
  for (std::size_t i = 0; i < ends.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const Primitive& p = d.items[i];
    EXPECT_EQ(p.kind, Primitive::Kind::Line);
    EXPECT_EQ(p.colour, kBlue);
    const double got[] = {p.x1, p.y1, p.x2, p.y2};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(static_cast<double>(static_cast<float>(got[k])), got[k]);
      EXPECT_NEAR(got[k], ends[i][static_cast<std::size_t>(k)], 1e-5);
    }
  }
}

// L60*60*6: b = 6, t = 0.6, so c(b - t) = 3.78, c·t = 0.42, c·b = 4.2 and
// c(t + b) = 4.62. LSHAPE1 at (50, 50) has its heel at 50 - 4.62 = 45.38
// and its inner corner at 45.38 + 0.6/0.7 (about 46.237); both leg tips end
// on x = 50. LSHAPE2 at (60, 50) is its mirror image about x = 60.
TEST(TurnedAngle, L60EitherWay) {
  struct Case {
    const char* method;
    Method m;
    double x, heel, face, inner;
  };
  const Case cases[] = {
      {"LSHAPE1", turned_angle::LSHAPE1, 50, 45.38, 49.58, 45.38 + 0.6 / 0.7},
      {"LSHAPE2", turned_angle::LSHAPE2, 60, 64.62, 60.42, 64.62 - 0.6 / 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    ExpectLines(Drawn(c.m, "L60*60*6", c.x, 50), {
                                                     {c.x, 46.22, c.face, 45.8},      // lower leg's tip
                                                     {c.face, 45.8, c.heel, 50},      // its outer face
                                                     {c.heel, 50, c.face, 54.2},      // upper leg's outer face
                                                     {c.face, 54.2, c.x, 53.78},      // its tip
                                                     {c.x, 53.78, c.inner, 50},       // its inner face
                                                     {c.inner, 50, c.x, 46.22},       // lower leg's inner face
                                                 });
  }
}

// The four corners of the default 12 by 12 cm square: each angle reaches
// the middle of its two sides (2b = X = Y).
TEST(CornerAngle, FourCornersOfTheDefaultSquare) {
  struct Case {
    const char* method;
    Method m;
    double x, y;
    std::vector<Prim> boxes;
  };
  const Case cases[] = {
      {"LSHAPE1", corner_angle::LSHAPE1, 44, 44, {Blue(44, 44, 50, 44.6), Blue(44, 44.6, 44.6, 50)}},
      {"LSHAPE2", corner_angle::LSHAPE2, 56, 44, {Blue(50, 44, 56, 44.6), Blue(55.4, 44.6, 56, 50)}},
      {"LSHAPE3", corner_angle::LSHAPE3, 44, 56, {Blue(44, 55.4, 50, 56), Blue(44, 50, 44.6, 55.4)}},
      {"LSHAPE4", corner_angle::LSHAPE4, 56, 56, {Blue(50, 55.4, 56, 56), Blue(55.4, 50, 56, 55.4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    ExpectDisplayList(Drawn(c.m, "L60*60*6", c.x, c.y), c.boxes);
  }
}

TEST(CornerAngle, L120LegsFromTheHeel) {
  ExpectDisplayList(Drawn(corner_angle::LSHAPE1, "L120*120*12", 30, 40),
                    {Blue(30, 40, 42, 41.2), Blue(30, 41.2, 31.2, 52)});
}

// Back to back: the vertical leg's back on x, the angle from y - b/2 to
// y + b/2, the horizontal leg at the lower end.
TEST(StandingAngle, L60OnEitherSideOfItsBack) {
  ExpectDisplayList(Drawn(standing_angle::LSHAPE1, "L60*60*6", 50, 50),
                    {Red(44, 47, 50, 47.6), Red(49.4, 47.6, 50, 53)});
  ExpectDisplayList(Drawn(standing_angle::LSHAPE2, "L60*60*6", 52, 50),
                    {Red(52, 47, 58, 47.6), Red(52, 47.6, 52.6, 53)});
}

TEST(AngleShapes, UnknownDesignationDrawsOnlyAtThePoint) {
  const Method methods[] = {turned_angle::LSHAPE1, turned_angle::LSHAPE2, corner_angle::LSHAPE1,
                            corner_angle::LSHAPE2, corner_angle::LSHAPE3, corner_angle::LSHAPE4,
                            standing_angle::LSHAPE1, standing_angle::LSHAPE2};
  for (std::size_t i = 0; i < std::size(methods); ++i) {
    SCOPED_TRACE(i);
    Drawing d = Drawn(methods[i], "L120*120*1.2", 47.5, 52.5);
    ASSERT_FALSE(d.items.empty());
    for (const Primitive& p : d.items) {
      EXPECT_EQ(p.x1, 47.5);
      EXPECT_EQ(p.x2, 47.5);
      EXPECT_EQ(p.y1, 52.5);
      EXPECT_EQ(p.y2, 52.5);
    }
  }
}

}  // namespace
}  // namespace veltra
