// What the two programs of two equal-leg angles with plates share: one main
// window (the same boxes, labels, buttons, menus, defaults, NEW and focus
// ring; their own caption, sketch and top of RESULTS), the first steps of
// their RUN (the designation and the B1 check), their description line,
// their plate warnings and the view extent of their drawings.
#pragma once

#include <optional>
#include <string>

#include "angle_picker.h"
#include "angle_rows.h"
#include "effects.h"
#include "program.h"
#include "sketch.h"

namespace veltra::two_angle {

// Boxes of Form1.
enum Box {
  kDesignation = 1,  // locked; the picker, NEW and an open fill it
  kE = 2,            // gap between the two angles, mm
  kB1 = 3,           // width of PL1, mm
  kT1 = 4,           // thickness of PL1, mm
  kName = 11,
};

// Where the two programs differ on their window.
struct WindowVariant {
  std::string title;    // application title
  std::string caption;  // Form1's caption
  int resultsTop;       // twips
  int resultsHeight;    // twips
  std::string fileType;
  AngleView view;  // lines of the property view
  Sketch sketch;
  bool xGrowsLeft;  // the shape window's orientation
};

ProgramSpec Window(const WindowVariant& variant);

// Input errors, and results that cannot be computed, are reported in boxes
// titled "ERRORE BOX"; RESULTS stays shown and empty.
extern const ErrorStyle kErrorStyle;

// The inputs of a run, in cm, and the angle's record.
struct Inputs {
  std::string designation;
  AngleRecord angle;
  double E, B1, t1;
};

// The first steps of RN: RESULTS shown and cleared; a designation that is not
// in the table stopped; then B1 (when not zero) smaller than E stopped with
// the focus in the B1 box and E's text, as typed, written into it. Returns
// the inputs, or nothing when the run ends there.
std::optional<Inputs> Start(Run& run, const Boxes& boxes, RecordForm form);

// SECTIONNAME:2L b, followed by the plates' part (`platePrefix`, B1 * t1 cm
// AS PL1) unless t1 is zero.
std::string Description(const Boxes& boxes, const Inputs& in, const char* platePrefix);

// The warnings on PL1, in order: slenderer than 41, negative width,
// negative thickness, width without thickness, thickness without width.
void PlateWarnings(Run& run, double B1, double t1);

// The title of the warnings' boxes.
inline constexpr const char* kWarningTitle = "Veltra";

// The gap E on a sketch: extension lines up from `from` to `top` at
// mid -+ gap/2, and the dimension between them marked E, 8 pixels below top.
void SketchGap(SketchBuilder& s, double mid, double gap, double from, double top);

// The view extent: 10, or E + 2b where larger, then B1 where larger still;
// no margin is added.
double ViewExtent(double E, double b, double B1);

}  // namespace veltra::two_angle
