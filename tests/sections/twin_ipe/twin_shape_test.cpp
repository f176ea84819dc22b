// SHOW SHAPE of the twin-profile programs: the view extent each program's
// rules give, never smaller than the drawing, and every piece in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_tables.h"
#include "twin_inner_plate.h"

namespace veltra {
namespace {

using namespace program_test;

// An IPE profile as ipeSHAPE draws it: web, top flange, bottom flange.
std::vector<Prim> Profile(double x, double H, double bf, double tf, double tw) {
  return {Centred(kBlue, tw, H - 2 * tf, x, 50), Centred(kBlue, bf, tf, x, 50 + H / 2 - tf / 2),
          Centred(kBlue, bf, tf, x, 50 - H / 2 + tf / 2)};
}

std::vector<Prim> Join(std::vector<std::vector<Prim>> parts) {
  std::vector<Prim> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct ExtentCase {
  const char* name;
  Edits edits;
  double extent;
};

void ExpectExtents(const ProgramSpec& spec, const std::vector<ExtentCase>& cases) {
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(spec.draw(Texts(spec, c.edits)).extent, c.extent);
  }
}

const ProgramSpec& Veltra4() {
  static const ProgramSpec spec = TwinInnerPlateProgram();
  return spec;
}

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

TEST(Veltra4Shape, EveryPlateInItsPlace) {
  const Drawing d = Veltra4().draw(Texts(Veltra4(), {{1, "IPE200"}, {12, "200"}, {3, "300"}, {4, "12"}, {5, "150"},
                                                     {6, "10"}, {7, "50"}, {8, "10"}, {9, "120"}, {10, "8"}}));
  // 2·B3 + D + tw + 2 over 2 is 16.28 > 15 + 1: c = 17.28.
  EXPECT_DOUBLE_EQ(d.extent, 17.28);
  ExpectDisplayList(d, Join({Profile(40, 20, 10, 0.85, 0.56), Profile(60, 20, 10, 0.85, 0.56),
                             {Centred(kRed, 30, 1.2, 50, 60.6), Centred(kRed, 15, 1, 50, 41.35),
                              Centred(kRed, 0.8, 12, 50 - 10 - 0.28 - 0.4, 50),
                              Centred(kRed, 0.8, 12, 50 + 10 + 0.28 + 0.4, 50),
                              // The inner edge 1 cm from the web's outer face.
                              Centred(kRed, 5, 1, 50 - 10 - 0.28 - 1 - 2.5, 41.35),
                              Centred(kRed, 5, 1, 50 + 10 + 0.28 + 1 + 2.5, 41.35)}}));
}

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

TEST(Veltra4Shape, DesignationNotInTheTableDrawsPoints) {
  const Drawing d = Veltra4().draw(Texts(Veltra4(), {{1, "ipe140"}, {4, "10"}, {3, "100"}}));
  EXPECT_EQ(d.extent, 10);
  ExpectDisplayList(d, Join({Profile(46.35, 0, 0, 0, 0), Profile(53.65, 0, 0, 0, 0),
                             {Centred(kRed, 10, 1, 50, 50.5), Centred(kRed, 0, 0, 50, 50), Centred(kRed, 0, 0, 46.35, 50),
                              Centred(kRed, 0, 0, 53.65, 50), Centred(kRed, 0, 0, 45.35, 50),
                              Centred(kRed, 0, 0, 54.65, 50)}}));
}

}  // namespace
}  // namespace veltra
