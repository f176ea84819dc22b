#include "i_section.h"

#include <cmath>

#include "frame.h"
#include "numbers.h"
#include "plate_form.h"
#include "plate_section.h"
#include "sketch.h"

namespace veltra {

namespace {

using plate::Plates;

// RN: check, compute and list the welded I-section.
Effects ISectionRun(const Boxes& boxes) {
  Run run;
  run.ShowResults();
  run.ClearResults();

  const Plates p = plate::ReadPlates(boxes, 10);
  if (!plate::CheckWebPlate2(run, p, boxes)) return run.Take();
  if (!plate::CheckMainPlates(run, p)) return run.Take();
  if (!plate::CheckNoNegativePlate(run, p)) return run.Take();

  const double B1 = p.B1, t1 = p.t1, B2 = p.B2, t2 = p.t2, B3 = p.B3, t3 = p.t3;
  const double B4 = p.B4, t4 = p.t4, B5 = p.B5, t5 = p.t5, B6 = p.B6, t6 = p.t6;
  using std::pow;

  // Every plate, WPL2 included, is centred on the vertical axis.
  plate::FlangedProperties s{};
  s.A = B4 * t4 + B1 * t1 + B2 * t2 + B5 * t5 + B3 * t3 + B6 * t6;
  s.H = t6 + t3 + B2 + t1 + t4;
  s.Y = (B4 * t4 * (t6 + t3 + B2 + t1 + t4 / 2) + B1 * t1 * (t6 + t3 + B2 + t1 / 2) +
         (B5 * t5 + B2 * t2) * (t6 + t3 + B2 / 2) + B3 * t3 * (t6 + t3 / 2) + B6 * t6 * (t6 / 2)) /
        s.A;
  const double H = s.H, Y = s.Y;
  s.Ix = (1.0 / 12) * (B4 * pow(t4, 3) + B1 * pow(t1, 3) + t2 * pow(B2, 3) + t5 * pow(B5, 3) + B3 * pow(t3, 3) +
                       B6 * pow(t6, 3)) +
         B4 * t4 * pow(H - t4 / 2 - Y, 2) + B1 * t1 * pow(H - t4 - t1 / 2 - Y, 2) +
         (B5 * t5 + B2 * t2) * pow(t6 + t3 + B2 / 2 - Y, 2) + B3 * t3 * pow(t6 + t3 / 2 - Y, 2) +
         B6 * t6 * pow(t6 / 2 - Y, 2);
  s.Iy = (1.0 / 12) * (t4 * pow(B4, 3) + t1 * pow(B1, 3) + B2 * pow(t2, 3) + B5 * pow(t5, 3) + t3 * pow(B3, 3) +
                       t6 * pow(B6, 3));
  // The web and WPL2 stand on the vertical axis; a thick one can reach
  // beyond the widest horizontal plate.
  s.Sy = s.Iy / plate::SyDivisor(p, {{t2 / 2}, PlateFace(t5 / 2, B5, t5)});
  s.Sxtop = s.Ix / (H - Y);
  s.Sxbot = s.Ix / Y;
  s.rx = pow(s.Ix / s.A, 0.5);
  s.ry = pow(s.Iy / s.A, 0.5);
  s.Avx = (5.0 / 6) * (B4 * t4 + B1 * t1 + B3 * t3 + B6 * t6);
  s.Avy = B5 * t5 + B2 * t2;
  // First moments about the centroid's height; each web plate split at Y.
  s.Zx = B6 * t6 * (Y - t6 / 2) + B3 * t3 * (Y - t6 - t3 / 2) + B4 * t4 * (H - t4 / 2 - Y) +
         B1 * t1 * (H - t4 - t1 / 2 - Y) + t2 * pow(Y - t6 - t3, 2) / 2 + t2 * pow(t6 + t3 + B2 - Y, 2) / 2 +
         t5 * pow(Y - t6 - t3 - (B2 - B5) / 2, 2) / 2 + t5 * pow(t6 + t3 + (B2 - B5) / 2 + B5 - Y, 2) / 2;
  s.Zy = 0.25 * (t4 * pow(B4, 2) + t1 * pow(B1, 2) + B2 * pow(t2, 2) + B5 * pow(t5, 2) + t3 * pow(B3, 2) +
                 t6 * pow(B6, 2));
  s.J = (1.0 / 3) * (B4 * pow(t4, 3) + B1 * pow(t1, 3) + B2 * pow(t2, 3) + B5 * pow(t5, 3) + B3 * pow(t3, 3) +
                     B6 * pow(t6, 3));

  // A slender web lowers the flanges' limit.
  const double kc = Greater(B2 / t2, 70) ? 4.05 / pow(B2 / t2, 0.46) : 1;
  return plate::FlangedResults(run, boxes, p, s, "+1PL", [&](double FY) {
    if (Greater((B1 / 2) / t1, 795 / pow(FY / kc, 0.5))) run.Warning("WARNING!! TPL1 IS SLENDER");
    if (Greater((B3 / 2) / t3, 795 / pow(FY / kc, 0.5))) run.Warning("WARNING!! BPL1 IS SLENDER");
  });
}

// SHOW SHAPE: the six plates in the typed millimetres, the web's mid-height
// at the centre and WPL2 against the web's left face.
Drawing ISectionShape(const Boxes& boxes) {
  const Plates p = plate::ReadPlates(boxes, 1);
  Drawing d;
  d.extent = ViewExtentOf({p.B1, p.B4, p.B2, p.B5, p.B3, p.B6});
  d.recshape(p.t2, p.B2, 50, 50);
  d.recshape5(p.t5, p.B5, 50 - p.t2 / 2 - p.t5 / 2, 50);
  plate::DrawFlanges(d, p);
  return d;
}

// The background sketch: the I with its plates named, the dashed neutral
// axis and its height Y above the bottom face.
Sketch ISectionSketch() {
  SketchBuilder s({0, 0}, 310, 270);
  s.Plate(90, 20, 190, 28);    // TPL2
  s.Plate(70, 28, 210, 38);    // TPL1
  s.Plate(136, 38, 144, 208);  // WPL1
  s.Plate(128, 83, 136, 163);  // WPL2
  s.Plate(70, 208, 210, 218);  // BPL1
  s.Plate(90, 218, 190, 226);  // BPL2

  s.Leader(185, 24, 225, 12, "TPL2");
  s.Leader(205, 33, 225, 33, "TPL1");
  s.Leader(144, 66, 170, 66, "WPL1");
  s.Line(130, 100, 104, 88);
  s.Text(74, 90, "WPL2");
  s.Leader(205, 213, 225, 213, "BPL1");
  s.Leader(185, 222, 225, 240, "BPL2");

  s.NeutralAxis(30, 250, 123, 226, 42, 86);
  return s.Take();
}

}  // namespace

ProgramSpec ISectionProgram() {
  ProgramSpec spec = plate::PlateProgram("Veltra10", "Veltra10:  I SECTION ");
  plate::AddFlangedInputs(spec);
  AddFrameButtons(spec, {9000, 6600, 1575, 375}, {7200, {6600, 7680, 8760, 9840}});
  // 4305 high, so that it ends on the window's bottom edge, not below it.
  spec.results = {120, 3840, 5175, 4305};
  spec.saveFlag = {5400, 6720, 1095, 405};
  plate::SetRingFileAndNew(spec, "VLT10", 14, 14);
  spec.sketch = ISectionSketch();
  spec.run = ISectionRun;
  spec.draw = ISectionShape;
  return spec;
}

}  // namespace veltra
