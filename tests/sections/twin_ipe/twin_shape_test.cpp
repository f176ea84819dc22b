// SHOW SHAPE of the twin-profile programs: the view extent each program's
// rules give, never smaller than the drawing, and every piece in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_tables.h"
#include "one_profile.h"
#include "twin_base_plate.h"
#include "twin_inner_plate.h"
#include "view.h"

namespace veltra {
namespace {

using namespace program_test;

// An IPE profile as ipeSHAPE draws it: web, top flange, bottom flange.
std::vector<Prim> Profile(double x, double H, double bf, double tf, double tw) {
  // Flange centres sit at 50 ± (H/2 - tf/2), so each flange's outer edge lies at 50 ± H/2 and the
  // web fills the H - 2·tf between the flanges. For IPE200, H = 20 and tf = 0.85, so the flanges
  // are centred at 59.575 and 40.425.
  return {Centred(kBlue, tw, H - 2 * tf, x, 50), Centred(kBlue, bf, tf, x, 50 + H / 2 - tf / 2),
          Centred(kBlue, bf, tf, x, 50 - H / 2 + tf / 2)};
}

// Appends the parts one after another. Each part keeps its own order, so the expected list reads
// profiles first, then plates in the order the program draws them.
std::vector<Prim> Join(std::vector<std::vector<Prim>> parts) {
  std::vector<Prim> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A named view-extent case. The edits go over the program's start texts, and extent is the
// half-size expected from draw.
struct ExtentCase {
  const char* name;
  Edits edits;
  double extent;
};

// EXPECT_DOUBLE_EQ allows a few ULPs, so a derived extent such as 17.235 can match without exact
// binary equality. The trace names the failing case.
void ExpectExtents(const ProgramSpec& spec, const std::vector<ExtentCase>& cases) {
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(spec.draw(Texts(spec, c.edits)).extent, c.extent);
  }
}

// Built once on first use and shared by every Veltra4 test in this file.
const ProgramSpec& Veltra4() {
  static const ProgramSpec spec = TwinInnerPlateProgram();
  return spec;
}

// With the start texts, D = 73 mm equals bf = 7.3 cm, so the profiles stand 3.65 cm either side of
// 50. WPL's 46.115 is 46.35 - tw/2 (0.235), the left profile's outer web face. The plates have no
// sizes and are drawn as points.
TEST(Veltra4Shape, Defaults) {
  const Drawing d = Veltra4().draw(Veltra4().StartTexts());
  EXPECT_EQ(d.extent, 10);
  ExpectDisplayList(d, Join({Profile(46.35, 14, 7.3, 0.69, 0.47), Profile(53.65, 14, 7.3, 0.69, 0.47),
                             {Centred(kRed, 0, 0, 50, 57),                 // TPL
                              Centred(kRed, 0, 0, 50, 43.69),              // BPL1 on the bottom flanges
                              Centred(kRed, 0, 0, 46.115, 50),             // WPL
                              Centred(kRed, 0, 0, 53.885, 50),
                              Centred(kRed, 0, 0, 45.115, 43.69),          // BPL2, 1 cm off the web
                              Centred(kRed, 0, 0, 54.885, 43.69)}}));
}

// IPE200 with D = 200 mm puts the webs at 40 and 60, 10 cm either side of the axis.
TEST(Veltra4Shape, EveryPlateInItsPlace) {
  const Drawing d = Veltra4().draw(Texts(Veltra4(), {{1, "IPE200"}, {12, "200"}, {3, "300"}, {4, "12"}, {5, "150"},
                                                     {6, "10"}, {7, "50"}, {8, "10"}, {9, "120"}, {10, "8"}}));
  // 2·B3 + D + tw + 2 over 2 is 16.28 > 15 + 1: c = 17.28.
  EXPECT_DOUBLE_EQ(d.extent, 17.28);
  // TPL lies on the flanges' top at 60, so its centre is 60 + 1.2/2. BPL1 sits on the bottom
  // flanges' inner face, 40 + 0.85 + 0.5 = 41.35. Each WPL is centred half its 0.8 thickness
  // outside its web's outer face, 10 + 0.28 from the axis.
  ExpectDisplayList(d, Join({Profile(40, 20, 10, 0.85, 0.56), Profile(60, 20, 10, 0.85, 0.56),
                             {Centred(kRed, 30, 1.2, 50, 60.6), Centred(kRed, 15, 1, 50, 41.35),
                              Centred(kRed, 0.8, 12, 50 - 10 - 0.28 - 0.4, 50),
                              Centred(kRed, 0.8, 12, 50 + 10 + 0.28 + 0.4, 50),
                              // The inner edge 1 cm from the web's outer face.
                              Centred(kRed, 5, 1, 50 - 10 - 0.28 - 1 - 2.5, 41.35),
                              Centred(kRed, 5, 1, 50 + 10 + 0.28 + 1 + 2.5, 41.35)}}));
}

// B1 = 300 mm gives 16, its half width 15 plus 1, while B1 = 200 mm stays at 10. A 2 cm TPL on
// CIPE300-650 raises the half-height by 1, from 34.5 to 35.5. A 500 mm BPL1 gives 27, its half
// width 25 plus 2.
TEST(Veltra4Shape, ViewExtent) {
  ExpectExtents(Veltra4(), {
                               {"TplWidth", {{3, "300"}}, 16},
                               {"TplHalfWidthOfTen", {{3, "200"}}, 10},
                               {"OverTheBpl2Plates", {{12, "200"}, {7, "50"}, {3, "300"}}, 17.235},
                               {"DeepSection", {{1, "CIPE300-650"}}, 34.5},
                               {"HeightOverTpl", {{1, "CIPE300-650"}, {4, "20"}}, 35.5},
                               // The rules stop at 17.235; the flange tips stand 18.65 out.
                               {"NeverClipped", {{12, "300"}}, 20.65},
                               {"WideBpl1NeverClipped", {{5, "500"}, {6, "10"}}, 27},
                               {"SizeBeyondTheLargestDouble", {{3, std::string(400, '9')}}, 10},
                           });
}

// A lowercase designation finds no row, so the profiles have zero sizes. TPL then rests at 50 with
// its centre at 50 + 0.5. WPL falls on the profile centres, and BPL2 sits 1 cm further out at
// 45.35 and 54.65.
TEST(Veltra4Shape, DesignationNotInTheTableDrawsPoints) {
  const Drawing d = Veltra4().draw(Texts(Veltra4(), {{1, "ipe140"}, {4, "10"}, {3, "100"}}));
  EXPECT_EQ(d.extent, 10);
  ExpectDisplayList(d, Join({Profile(46.35, 0, 0, 0, 0), Profile(53.65, 0, 0, 0, 0),
                             {Centred(kRed, 10, 1, 50, 50.5), Centred(kRed, 0, 0, 50, 50), Centred(kRed, 0, 0, 46.35, 50),
                              Centred(kRed, 0, 0, 53.65, 50), Centred(kRed, 0, 0, 45.35, 50),
                              Centred(kRed, 0, 0, 54.65, 50)}}));
}

// Built once and shared by the Veltra5 tests.
const ProgramSpec& Veltra5() {
  static const ProgramSpec spec = TwinBasePlateProgram();
  return spec;
}

// Built once and shared by the Veltra6 tests.
const ProgramSpec& Veltra6() {
  static const ProgramSpec spec = OneProfileProgram();
  return spec;
}

// Unlike Veltra4's BPL1, Veltra5's BPL point sits at 43, the bottom flanges' outer face, not on
// their inner face at 43.69.
TEST(Veltra5Shape, Defaults) {
  const Drawing d = Veltra5().draw(Veltra5().StartTexts());
  EXPECT_EQ(d.extent, 10);
  ExpectDisplayList(d, Join({Profile(46.35, 14, 7.3, 0.69, 0.47), Profile(53.65, 14, 7.3, 0.69, 0.47),
                             {Centred(kRed, 0, 0, 50, 57), Centred(kRed, 0, 0, 50, 43), Centred(kRed, 0, 0, 46.115, 50),
                              Centred(kRed, 0, 0, 53.885, 50)}}));
}

// The same IPE200 placement as Veltra4, with D = 200 mm putting the webs at 40 and 60.
TEST(Veltra5Shape, EveryPlateInItsPlace) {
  const Drawing d = Veltra5().draw(Texts(Veltra5(), {{1, "IPE200"}, {12, "200"}, {3, "300"}, {4, "20"}, {5, "250"},
                                                     {6, "10"}, {7, "150"}, {8, "10"}}));
  // Half of TPL's 30 cm is 15, and the expected 17 is 15 plus 2. The height, (20 + 2 + 1) / 2 =
  // 11.5, stays below it.
  EXPECT_DOUBLE_EQ(d.extent, 17);
  // Centres derived from the faces: TPL at 60 + 2/2, BPL at 40 - 1/2, and each WPL 10 + 0.28 + 1/2
  // from the axis.
  ExpectDisplayList(d, Join({Profile(40, 20, 10, 0.85, 0.56), Profile(60, 20, 10, 0.85, 0.56),
                             {Centred(kRed, 30, 2, 50, 61),                 // TPL on the top flanges
                              Centred(kRed, 25, 1, 50, 39.5),               // BPL under the bottom flanges
                              Centred(kRed, 1, 15, 50 - 10 - 0.28 - 0.5, 50),  // WPL on the outer web faces
                              Centred(kRed, 1, 15, 50 + 10 + 0.28 + 0.5, 50)}}));
}

// Each expectation is the farthest piece plus 2. BPL 400 mm gives 20 + 2 = 22, and D = 300 mm puts
// the flange tips at 15 + 3.65, giving 20.65. CIPE200-480 with two 1 cm plates gives (48 + 1 + 1)
// / 2 + 2 = 27.
TEST(Veltra5Shape, ViewExtent) {
  ExpectExtents(Veltra5(), {
                               {"TplWidth", {{12, "150"}, {3, "300"}}, 17},
                               {"BplWiderThanTpl", {{12, "150"}, {3, "300"}, {5, "400"}}, 22},
                               {"OverTheFlangeTips", {{12, "300"}}, 20.65},
                               {"Height", {{1, "CIPE200-480"}, {3, "200"}, {4, "10"}, {5, "200"}, {6, "10"}}, 27},
                               // The rules leave 10; the web plates stand 13.885 out.
                               {"NeverClipped", {{7, "100"}, {8, "100"}}, 15.885},
                           });
}

// "IPE 140" with a space is not a designation in the table, so only the plates have sizes. TPL
// 10×1 stands on the zero-height profile at 50.5, and BPL 10×2 hangs under it at 49.
TEST(Veltra5Shape, DesignationNotInTheTableDrawsPoints) {
  const Drawing d = Veltra5().draw(Texts(Veltra5(), {{1, "IPE 140"}, {3, "100"}, {4, "10"}, {5, "100"}, {6, "20"}}));
  EXPECT_EQ(d.extent, 10);
  ExpectDisplayList(d, Join({Profile(46.35, 0, 0, 0, 0), Profile(53.65, 0, 0, 0, 0),
                             {Centred(kRed, 10, 1, 50, 50.5), Centred(kRed, 10, 2, 50, 49), Centred(kRed, 0, 0, 46.35, 50),
                              Centred(kRed, 0, 0, 53.65, 50)}}));
}

// A single profile centred at 50. The WPL point is at 50 - 0.235, the web's left face.
TEST(Veltra6Shape, Defaults) {
  const Drawing d = Veltra6().draw(Veltra6().StartTexts());
  EXPECT_EQ(d.extent, 10);
  ExpectDisplayList(d, Join({Profile(50, 14, 7.3, 0.69, 0.47),
                             {Centred(kRed, 0, 0, 50, 57), Centred(kRed, 0, 0, 50, 43), Centred(kRed, 0, 0, 49.765, 50)}}));
}

// An IPE200 profile at 50 carrying a TPL, a BPL and a web plate on the left face of its web.
TEST(Veltra6Shape, WebPlateOnTheLeftFaceOfTheWeb) {
  const Drawing d = Veltra6().draw(Texts(Veltra6(), {{1, "IPE200"}, {3, "200"}, {4, "10"}, {5, "150"}, {6, "12"},
                                                     {7, "100"}, {8, "10"}}));
  // B1 / 2 = 10 leaves the view at 10; the height, (1 + 20 + 1.2) / 2, grows it.
  EXPECT_DOUBLE_EQ(d.extent, 13.1);
  // WPL's centre is 50 - tw/2 - t4/2 = 50 - 0.28 - 0.5 = 49.22. BPL hangs from 40, so its centre
  // is 40 - 1.2/2 = 39.4.
  ExpectDisplayList(d, Join({Profile(50, 20, 10, 0.85, 0.56),
                             {Centred(kRed, 20, 1, 50, 60.5), Centred(kRed, 15, 1.2, 50, 39.4),
                              Centred(kRed, 1, 10, 49.22, 50)}}));
}

// TPL 300 mm gives 15 + 2 = 17. A BPL half width of 16 does not pass 17 and leaves it. A BPL half
// width of 20 gives 22. A 30 cm thick web plate stands 0.235 + 30 out, so 32.235 is that plus 2.
// CIPE300-650 with two 2 cm plates gives (65 + 2 + 2) / 2 + 2 = 36.5.
TEST(Veltra6Shape, ViewExtent) {
  ExpectExtents(Veltra6(), {
                               {"TplWidth", {{3, "300"}}, 17},
                               {"BplNotWiderThanTheView", {{3, "300"}, {5, "320"}}, 17},
                               {"BplWiderThanTheView", {{3, "300"}, {5, "400"}}, 22},
                               {"Height", {{1, "CIPE300-650"}, {4, "20"}, {6, "20"}}, 36.5},
                               {"NeverClipped", {{7, "100"}, {8, "300"}}, 32.235},
                           });
}

// IPE200 without plates: the view's half-size is half the profile's height
// (10 stays 10), so the flanges' outer edges lie on the view's top and
// bottom boundaries. On the shape window (392 x 373 pixels) they land on its
// first and last rows, and nothing lies outside the picture.
TEST(Veltra6Shape, FlangesOnTheViewsBoundaryLandOnThePicturesEdgeRows) {
  // Only the designation is set; the plates keep their start texts.
  const Drawing d = Veltra6().draw(Texts(Veltra6(), {{1, "IPE200"}}));
  EXPECT_EQ(d.extent, 10);
  // The axis directions come from the program's own shape settings, so the pixel mapping matches
  // what the program shows.
  const View view{d.extent, 392, 373, Veltra6().shape.xGrowsLeft, Veltra6().shape.yGrowsDown};
  // Sentinels far outside any pixel row, so the first point replaces them.
  double top = 1e9, bottom = -1e9;
  // Every primitive's two corner points are checked, which covers all the flanges' edges.
  for (const PixelPrimitive& p : PixelsOf(d, view))
    for (const PixelPoint& q : {p.a, p.b}) {
      EXPECT_GE(q.x, 0);
      EXPECT_LE(q.x, 391);
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
    }
  // With yGrowsDown, the top flange edge should map to row 0 and the bottom edge to row 372 of
  // 373. The tolerance absorbs floating rounding in the mapping.
  EXPECT_NEAR(top, 0, 1e-9);
  EXPECT_NEAR(bottom, 372, 1e-9);
}

}  // namespace
}  // namespace veltra
