#include "box.h"

#include <cmath>

#include "frame.h"
#include "numbers.h"
#include "plate_form.h"
#include "plate_section.h"
#include "sketch.h"

namespace veltra {

namespace {

using plate::Plates;

// RN: check, compute and list the box section.
Effects BoxRun(const Boxes& boxes) {
  Run run;
  run.ShowResults();
  run.ClearResults();

  const Plates p = plate::ReadPlates(boxes, 10);
  const double D = BoxCm(boxes, 15);

  if (!plate::CheckWebPlate2(run, p, boxes)) return run.Take();
  if (Greater(D, p.B1) || Greater(D, p.B3)) {
    run.InputError(plate::kFlangedErrorStyle,
                   "NOT ACCEPTABLE DATA FOR D;((D)) MUST BE SMALLER THAN ((B1)) AND ((B3);PLEASE MODIFY ((D)) THEN RUN PROGRAM");
    run.Focus(15);
    return run.Take();
  }
  if (!plate::CheckMainPlates(run, p)) return run.Take();
  if (!plate::CheckNoNegativePlate(run, p)) return run.Take();

  const double B1 = p.B1, t1 = p.t1, B2 = p.B2, t2 = p.t2, B3 = p.B3, t3 = p.t3;
  const double B4 = p.B4, t4 = p.t4, B5 = p.B5, t5 = p.t5, B6 = p.B6, t6 = p.t6;
  using std::pow;

  plate::FlangedProperties s{};
  s.A = B4 * t4 + B1 * t1 + 2 * B2 * t2 + 2 * B5 * t5 + B3 * t3 + B6 * t6;
  s.H = t6 + t3 + B2 + t1 + t4;
  s.Y = (B4 * t4 * (t6 + t3 + B2 + t1 + t4 / 2) + B1 * t1 * (t6 + t3 + B2 + t1 / 2) +
         (2 * B5 * t5 + 2 * B2 * t2) * (t6 + t3 + B2 / 2) + B3 * t3 * (t6 + t3 / 2) + B6 * t6 * t6 / 2) /
        s.A;
  const double H = s.H, Y = s.Y;
  s.Ix = (B4 * pow(t4, 3) + B1 * pow(t1, 3) + 2 * t2 * pow(B2, 3) + 2 * t5 * pow(B5, 3) + B3 * pow(t3, 3) +
          B6 * pow(t6, 3)) / 12 +
         B4 * t4 * pow(H - t4 / 2 - Y, 2) + B1 * t1 * pow(H - t4 - t1 / 2 - Y, 2) +
         (2 * B5 * t5 + 2 * B2 * t2) * pow(t6 + t3 + B2 / 2 - Y, 2) + B3 * t3 * pow(t6 + t3 / 2 - Y, 2) +
         B6 * t6 * pow(t6 / 2 - Y, 2);
  s.Iy = (t4 * pow(B4, 3) + t1 * pow(B1, 3) + 2 * B2 * pow(t2, 3) + 2 * B5 * pow(t5, 3) + t3 * pow(B3, 3) +
          t6 * pow(B6, 3)) / 12 +
         2 * B2 * t2 * pow(D, 2) / 4 + 2 * B5 * t5 * pow(D / 2 + t2 / 2 + t5 / 2, 2);
  // The webs, and the WPL2 pair outside them, can reach beyond the widest
  // horizontal plate. Iy places them on either side at the distance D/2 takes
  // (a D typed negative too), so their faces are measured from there.
  const double web = std::fabs(D / 2), wpl2 = std::fabs(D / 2 + t2 / 2 + t5 / 2);
  s.Sy = s.Iy / plate::SyDivisor(p, {{web + t2 / 2}, PlateFace(wpl2 + t5 / 2, B5, t5)});
  s.Sxtop = s.Ix / (H - Y);
  s.Sxbot = s.Ix / Y;
  s.rx = pow(s.Ix / s.A, 0.5);
  s.ry = pow(s.Iy / s.A, 0.5);
  s.Avx = (B4 * t4 + B1 * t1 + B3 * t3 + B6 * t6) * 5 / 6;
  s.Avy = 2 * B5 * t5 + 2 * B2 * t2;
  s.Zx = B6 * t6 * (Y - t6 / 2) + B3 * t3 * (Y - t6 - t3 / 2) + B4 * t4 * (H - t4 / 2 - Y) +
         B1 * t1 * (H - t4 - t1 / 2 - Y) + t2 * pow(Y - t6 - t3, 2) + t2 * pow(t6 + t3 + B2 - Y, 2) +
         t5 * pow(Y - t6 - t3 - (B2 - B5) / 2, 2) + t5 * pow(t6 + t3 + (B2 + B5) / 2 - Y, 2);
  s.Zy = (pow(B4, 2) * t4 + pow(B1, 2) * t1 + pow(B3, 2) * t3 + pow(B6, 2) * t6) / 4 + 2 * B2 * t2 * (D / 2) +
         2 * B5 * t5 * (D / 2 + t2 / 2 + t5 / 2);
  s.J = 4 * pow(D * H, 2) / (D / (t4 + t1) + D / (t6 + t3) + 2 * H / (t5 + t2));

  return plate::FlangedResults(run, boxes, p, s, "+2PL", [&](double FY) {
    const double L = 1995 / pow(FY, 0.5);
    if (Greater(D / t1, L)) run.Warning("WARNING!! D/T1>1995/FY^0.5 ");
    if (Greater(D / t3, L)) run.Warning("WARNING!! D/T3>1995/FY^0.5 ");
  });
}

// SHOW SHAPE: the eight plates in cm about the middle of the web height.
Drawing BoxShape(const Boxes& boxes) {
  const Plates p = plate::ReadPlates(boxes, 10);
  const double D = BoxCm(boxes, 15);
  Drawing d;
  d.extent = ViewExtentOf({p.B1, p.B4, p.B2, p.B5, p.B3, p.B6});
  d.recshape(p.t2, p.B2, 50 - D / 2, 50);
  d.recshape(p.t2, p.B2, 50 + D / 2, 50);
  d.recshape5(p.t5, p.B5, 50 - D / 2 - p.t2 / 2 - p.t5 / 2, 50);
  d.recshape5(p.t5, p.B5, 50 + D / 2 + p.t2 / 2 + p.t5 / 2, 50);
  plate::DrawFlanges(d, p);
  return d;
}

// The background sketch: the box with its plates named, the distance D
// between the webs, the neutral axis and its height Y above the bottom face.
Sketch BoxSketch() {
  SketchBuilder s({0, 0}, 340, 338);
  // Plates (pixels): top plates, webs with their outer plates, bottom plates.
  s.Plate(110, 34, 230, 44);   // TPL2
  s.Plate(95, 44, 245, 56);    // TPL1
  s.Plate(120, 56, 128, 216);  // WPL1 left
  s.Plate(212, 56, 220, 216);  // WPL1 right
  s.Plate(112, 81, 120, 191);  // WPL2 left
  s.Plate(220, 81, 228, 191);  // WPL2 right
  s.Plate(95, 216, 245, 228);  // BPL1
  s.Plate(110, 228, 230, 238); // BPL2

  // Plate names.
  s.Leader(222, 39, 262, 19, "TPL2");
  s.Leader(240, 50, 262, 48, "TPL1");
  s.Leader(240, 222, 262, 220, "BPL1");
  s.Leader(222, 233, 262, 249, "BPL2");
  s.Text(134, 75, "WPL1");
  s.Text(178, 75, "WPL1");
  s.Line(114, 108, 92, 96);
  s.Text(62, 93, "WPL2");
  s.Leader(226, 108, 248, 89, "WPL2");

  // D between the centre lines of the webs.
  s.Dashed(124, 150, 124, 186, 4, 2);
  s.Dashed(216, 150, 216, 186, 4, 2);
  s.Dimension(124, 176, 216, 176);
  s.Text(166, 169, "D");

  s.NeutralAxis(40, 298, 136, 238, 48, 106);
  return s.Take();
}

}  // namespace

ProgramSpec BoxProgram() {
  ProgramSpec spec = plate::PlateProgram("Veltra11", "Veltra11:  BOX  SECTION ");
  plate::AddFlangedInputs(spec);
  plate::AddInputRow(spec, 15, 6480, "D=", "150", "mm");
  AddFrameButtons(spec, {9000, 6960, 1575, 375}, {7560, {6600, 7680, 8760, 9840}});
  spec.results = {120, 4320, 5175, 3765};
  spec.saveFlag = {5280, 7320, 1095, 405};
  // D keeps its text on NEW.
  plate::SetRingFileAndNew(spec, "VLT11", 15, 14);
  spec.sketch = BoxSketch();
  spec.run = BoxRun;
  spec.draw = BoxShape;
  return spec;
}

}  // namespace veltra
