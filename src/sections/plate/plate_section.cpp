#include "plate_section.h"

#include <cmath>

#include "numbers.h"

namespace veltra::plate {

Plates ReadPlates(const Boxes& boxes, double divisor) {
  // Box n holds the value at position n - 1: B1 is Text2 and t6 is Text13.
  auto read = [&](int n) { return BoxNumber(boxes, n) / divisor; };
  return {read(2), read(3), read(4), read(5), read(6), read(7),
          read(8), read(9), read(10), read(11), read(12), read(13)};
}

bool CheckWebPlate2(Run& run, const Plates& p, const Boxes& boxes) {
  // Equal widths pass; only a B5 above B2 stops the run.
  if (!Greater(p.B5, p.B2)) return true;
  run.InputError(kFlangedErrorStyle,
                 "NOT ACCEPTABLE DATA FOR B5;((B5)) MUST BE SMALLER THAN ((B2));PLEASE MODIFY ((B5)) THEN RUN PROGRAM");
  run.Focus(10);
  // Text10 is given B2's text, so B5 becomes equal to B2, which passes on the next run.
  run.SetBox(10, BoxText(boxes, 4));
  return false;
}

bool CheckMainPlates(Run& run, const Plates& p) {
  // Only the main plates are tested; the cover plates and WPL2 may be 0.
  if (p.t1 == 0 || p.B1 == 0 || p.t2 == 0 || p.B2 == 0 || p.B3 == 0 || p.t3 == 0) {
    run.InputError(kFlangedErrorStyle, "ERRORE!! THE DIMENTION OF TPL1&WPL1&BPL1 MUST BE GREATER THAN ZERO");
    return false;
  }
  return true;
}

bool CheckNoNegativePlate(Run& run, const Plates& p) {
  // The first negative value stops the scan with a single message.
  for (double v : {p.B1, p.t1, p.B2, p.t2, p.B3, p.t3, p.B4, p.t4, p.B5, p.t5, p.B6, p.t6}) {
    if (v < 0) {
      run.InputError(kFlangedErrorStyle, "ERRORE!! THE DIMENTION OF ALL PLATES  MUST BE GREATER THAN ZERO");
      return false;
    }
  }
  return true;
}

double SyDivisor(const Plates& p, std::initializer_list<FibreFace> webFaces) {
  // A cover plate's width counts even without its thickness.
  const double flanges = FarthestFibre(p.B1 / 2, {{p.B4 / 2, p.B4 != 0}, {p.B3 / 2}, {p.B6 / 2, p.B6 != 0}});
  // The flange distance is then compared with the web faces, and the farthest one wins.
  return FarthestFibre(flanges, webFaces);
}

std::vector<Property> FlangedReport(const FlangedProperties& s) {
  return {
      {"H=", s.H, -1, "cm"},        {"Y=", s.Y, 2, "cm"},          {"ATOT=", s.A, 2, "cm^2"},
      {"Ix=", s.Ix, 0, "cm^4"},     {"Iy=", s.Iy, 0, "cm^4"},      {"Sxtop=", s.Sxtop, 0, "cm^3"},
      {"Sxbot=", s.Sxbot, 0, "cm^3"}, {"Sy=", s.Sy, 0, "cm^3"},    {"rx=", s.rx, 2, "cm"},
      {"ry=", s.ry, 2, "cm"},       {"Avx=", s.Avx, 2, "cm^2"},    {"Avy=", s.Avy, 2, "cm^2"},
      {"Zx=", s.Zx, 0, "cm^3"},     {"Zy=", s.Zy, 0, "cm^3"},      {"J=", s.J, 1, "cm^4"},
  };
}

void FlangedDescription(Run& run, const std::string& name, const Plates& p, const std::string& webPrefix) {
  run.Line(name + ":" + PlatePart("1PL", p.B1, p.t1, "AS TPL1") + PlatePart(webPrefix, p.B2, p.t2, "AS WPL1"));
  std::string line = PlatePart("+1PL", p.B3, p.t3, "AS BPL1");
  line += PresentPlatePart("+1PL", p.B4, p.t4, "AS TPL2") + PresentPlatePart(webPrefix, p.B5, p.t5, "AS WPL2") +
          PresentPlatePart("+1PL", p.B6, p.t6, "AS BPL2");
  run.Line(line);
}

Effects FlangedResults(Run& run, const Boxes& boxes, const Plates& p, const FlangedProperties& s,
                       const std::string& webPrefix, const std::function<void(double FY)>& mainPlateWarnings) {
  const std::vector<Property> report = FlangedReport(s);
  // Nothing is described or listed unless the report passes run.Computable.
  if (!run.Computable(kFlangedErrorStyle, report)) return run.Take();

  FlangedDescription(run, BoxText(boxes, 1), p, webPrefix);
  run.Properties(report);

  // FY is read without the divisor, in the kg/cm^2 of its unit label.
  const double FY = BoxNumber(boxes, 14);
  // A non-positive FY would make the √FY limits meaningless, so those warnings are skipped and
  // only this one is given.
  if (FY <= 0) {
    run.Warning(kFyNotAcceptable);
  } else {
    mainPlateWarnings(FY);
    CoverPlateWarnings(run, p, FY);
  }
  // This check does not use FY, so it runs either way.
  IncompletePlateWarnings(run, p);
  return run.Take();
}

void CoverPlateWarnings(Run& run, const Plates& p, double FY) {
  // With FY 2400 the limit is 1995/√2400 ≈ 40.7. The thickness test keeps an absent plate from
  // dividing by 0.
  if (p.t4 > 0 && Greater(p.B4 / p.t4, 1995 / std::pow(FY, 0.5))) run.Warning("WARNING!! TPL2 IS SLENDER");
  if (p.t6 > 0 && Greater(p.B6 / p.t6, 1995 / std::pow(FY, 0.5))) run.Warning("WARNING!! BPL2 IS SLENDER");
}

void IncompletePlateWarnings(Run& run, const Plates& p) {
  // Comparing the two zero tests is true when exactly one of the two sizes is 0.
  if ((p.t4 == 0) != (p.B4 == 0)) run.Warning("WARNING!! NOT ACCEPTABLE DATA FOR TPL2");
  if ((p.t5 == 0) != (p.B5 == 0)) run.Warning("WARNING!! NOT ACCEPTABLE DATA FOR WPL2");
  if ((p.t6 == 0) != (p.B6 == 0)) run.Warning("WARNING!! NOT ACCEPTABLE DATA FOR BPL2");
}

void DrawFlanges(Drawing& d, const Plates& p) {
  // TPL1 sits just above the web's top. For B2 200 and t1 10 its centre is at 50 + 100 + 5 = 155,
  // and TPL2 is stacked outside it.
  d.recshape(p.B1, p.t1, 50, 50 + p.B2 / 2 + p.t1 / 2);
  d.recshape5(p.B4, p.t4, 50, 50 + p.B2 / 2 + p.t1 + p.t4 / 2);
  d.recshape(p.B3, p.t3, 50, 50 - p.B2 / 2 - p.t3 / 2);
  d.recshape5(p.B6, p.t6, 50, 50 - p.B2 / 2 - p.t3 - p.t6 / 2);
}

}  // namespace veltra::plate
