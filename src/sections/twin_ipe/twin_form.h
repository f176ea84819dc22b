// The window every twin-profile program builds the same way: the name row,
// the select button with the designation box, the distance D where the
// section has two profiles, the plate groups in pairs of rows under their
// headings, RESULTS, the frame buttons and menus, the focus ring, NEW and the
// section file; and the SHOW SHAPE of the profiles standing on a bottom plate.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "drawing.h"
#include "program.h"
#include "sketch.h"

namespace veltra::twin {

// Boxes every twin-profile program has; the plates take Text3 on, in pairs
// of width and thickness.
enum : int { kDesignation = 1, kName = 11, kD = 12 };

// A plate group: its heading and where it stands (twips); its width and
// thickness rows follow 480 and 840 below.
struct Group {
  const char* heading;
  int top;
};

struct Layout {
  const char* title;             // "Veltra4"
  const char* fileType;          // "VLT04"
  bool hasD;                     // Text12 between the designation and the plates
  std::span<const Group> groups;  // top to bottom, at most four; their boxes are Text3 on
  int showTop, buttonTop;        // SHOW SHAPE, then RUN, NEW, END and ABOUT
  Sketch sketch;
  Effects (*run)(const Boxes&);
  Drawing (*draw)(const Boxes&);
};

// The program: Form1 as the layout places it, its picker, run and drawing.
ProgramSpec TwinForm(const Layout& layout);

// The background sketch the two-profile programs start from, in violet on
// white (pixels): the profiles with their web centre lines at x 150 and 270,
// 120 deep about y 96 (so their flanges end at y 36 and 156), TPL on the top
// flanges and a WPL on the outer face of the left web, each named, and the
// note on the left profile. The program adds its bottom plates, the neutral
// axis and D, whose dimension line `DimensionD` draws at height y with the
// centre lines carried from y1 to y2.
SketchBuilder TwoProfileSketch(int width, int height);
void DimensionD(SketchBuilder& s, double y, double y1, double y2);

// SHOW SHAPE of one profile, or of two with their web centres D apart, with
// TPL (B1 x t1) on the top flanges, BPL (B2 x t2) under the bottom flanges and
// a WPL (t3 x B3) on the outer face of each web (on the left face of the
// single profile's web), in cm about (50, 50). The view takes the widths of
// TPL and BPL, the width over the flange tips and the whole height.
Drawing StandingShape(std::string_view designation, double D, double B1, double t1, double B2, double t2,
                      double B3, double t3, bool twin);

}  // namespace veltra::twin
