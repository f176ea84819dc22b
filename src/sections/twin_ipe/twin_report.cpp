/*
 * Carries out the run steps that the twin-profile programs share. A profile's values come from the
 * table and the plate sizes from the boxes, through ReadSection into a Section. The input checks
 * run as one chain in PassInputChecks, and the results pass through Values into PropertyList and
 * ModuliAboutX. Every output is an effect added to the Run, so the order of the calls is the order
 * of the boxes and lines the window plays back.
 */
#include "twin_report.h"

#include <cmath>
#include <limits>

#include "castellated_rows.h"
#include "numbers.h"
#include "twin_form.h"

namespace veltra::twin {

namespace {

bool LookUp(Run& run, const Boxes& boxes, ProfileRecord& record) {
  // RESULTS is shown and cleared before the designation is checked, so a rejected designation
  // still leaves RESULTS visible and empty; on rejection `record` is left untouched.
  run.ShowResults();
  run.ClearResults();
  const ProfileTable table = TwinIpeRows();
  const std::string& designation = BoxText(boxes, kDesignation);
  if (RejectUnknownProfile(run, table, designation, kErrorStyle, kDesignation)) return false;
  record = LookupProfile(table, designation);
  return true;
}

}  // namespace

bool ReadSection(Run& run, const Boxes& boxes, Section& s) {
  ProfileRecord p;
  if (!LookUp(run, boxes, p)) return false;
  // This binds by position in Section's member order, so reordering the members reorders the
  // values. Boxes 3 to 10 give B1 t1 to B4 t4, converted from mm to cm.
  s = {p[kA], p[kIx], p[kIy], p[kJ], p[kAvx], p[kAvy], p[kZx], p[kZy], p[kH], p[kBf], p[kTf], p[kTw],
       BoxCm(boxes, 3), BoxCm(boxes, 4), BoxCm(boxes, 5), BoxCm(boxes, 6), BoxCm(boxes, 7), BoxCm(boxes, 8),
       BoxCm(boxes, 9), BoxCm(boxes, 10), BoxCm(boxes, kD)};
  return true;
}

InputCheck FlangesApart(double D, double bf) {
  // Example: D = 8 cm and bf = 10 cm makes this hold, and box kD is then rewritten as 100 (mm).
  return {Less(D, bf), "ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM", kD, bf};
}

InputCheck SpansTheGap(int box, double B, double D, double bf) {
  // The name comes from the box number: box 3 gives "B1", 5 gives "B2" and 7 gives "B3".
  const std::string name = "B" + std::to_string((box - 1) / 2);
  return {Less(B, D - bf) && B != 0, "ERRORE!! " + name + "<D-bf ,PLEASE MODIFY VALUE OF " + name + " BEFORE RUN PROGRAM",
          box, D - bf};
}

InputCheck FitsTheWeb(int box, double B, double H, double tf) {
  // Example: H = 30 and tf = 1 give a limit of 28 cm, so a B of 29 holds and 280 is written into
  // the box.
  return {Greater(B, H - 2 * tf), "ERRORE!! B4<H-2tf ,PLEASE MODIFY VALUE OF B4 BEFORE RUN PROGRAM", box, H - 2 * tf};
}

bool PassInputChecks(Run& run, std::initializer_list<InputCheck> checks) {
  // The first check that holds ends the chain, so the order of the list sets which message wins.
  for (const InputCheck& c : checks) {
    if (!c.holds) continue;
    // Multiplying a finite limit by 10 can itself overflow to infinity, which is why the
    // finiteness test comes after the conversion.
    const double mm = 10 * c.limit;
    if (!std::isfinite(mm)) {
      run.InputError(kErrorStyle, kCannotCompute);
      return false;
    }
    run.InputError(kErrorStyle, c.message);
    run.SetBox(c.box, LimitText(mm));
    run.Focus(c.box);
    return false;
  }
  return true;
}

double ClosedCell(double H, double D, Wall webs, Wall top, Wall bottom) {
  for (const Wall& w : {webs, top, bottom})
    if (NearlyEqual(w.profile, -w.plate)) return std::numeric_limits<double>::quiet_NaN();
  // This is 4·A²/Σ(s/t) with A = H·D, two webs of length H and two flanges of length D. Example: H
  // = 20, D = 10 and every wall 1 thick give 160000 / (40 + 10 + 10) ≈ 2666.7.
  return 4 * std::pow(H * D, 2) /
         (2 * H / (webs.profile + webs.plate) + D / (top.profile + top.plate) + D / (bottom.profile + bottom.plate));
}

std::vector<Property> PropertyList(const Values& v) {
  return {
      {"Y=", v.Y, 2, "cm"},
      {"ATOT=", v.ATOT, 2, "cm^2"},
      {"Ix=", v.Ix, 0, "cm^4"},
      {"Iy=", v.Iy, 0, "cm^4"},
      {"Sxtop=", v.Sxtop, 0, "cm^3"},
      {"Sxbot=", v.Sxbot, 0, "cm^3"},
      {"Sy=", v.Sy, 0, "cm^3"},
      {"rx=", std::pow(v.Ix / v.ATOT, 0.5), 2, "cm"},
      {"ry=", std::pow(v.Iy / v.ATOT, 0.5), 2, "cm"},
      {"Avx=", v.Avx, 2, "cm^2"},
      {"Avy=", v.Avy, 2, "cm^2"},
      {"Zx=", v.Zx, 0, "cm^3"},
      {"Zy=", v.Zy, 0, "cm^3"},
      {"J=", v.J, 1, "cm^4"},
  };
}

void ModuliAboutX(Values& v, double top, std::initializer_list<PartSpan> heights) {
  // Sxtop divides by the top distance and Sxbot by Y, each set against the farthest edge found on
  // its own side of Y.
  v.Sxtop = v.Ix / FarthestFibre(top, FarthestEdge(v.Y, FibreSide::Above, heights));
  v.Sxbot = v.Ix / FarthestFibre(v.Y, FarthestEdge(v.Y, FibreSide::Below, heights));
}

void Describe(Run& run, const Boxes& boxes, const char* count, std::initializer_list<std::string> parts) {
  auto part = parts.begin();
  // The first part, if any, joins the head line; when `parts` is empty the head line alone is
  // written.
  run.Line(BoxText(boxes, kName) + ":" + count + BoxText(boxes, kDesignation) + (part != parts.end() ? *part++ : ""));
  for (; part != parts.end(); ++part)
    if (!part->empty()) run.Line(*part);
}

void PlateWarnings(Run& run, std::span<const WarnedPlate> plates, bool thicknessWithoutWidth) {
  auto warn = [&run](const std::string& message, const std::string& line) { run.Warning(message, line, "Veltra"); };
  auto data = [](char size, char name) { return std::string("WARNING!! NOT ACCEPTABLE DATA FOR ") + size + name; };
  // The passes run one after another, so every slenderness warning comes before any negative-size
  // one. A zero t is skipped, which avoids dividing by it. Example: B = 50 and t = 1 give 50 > 41
  // and the warning "B1/t1>41".
  for (const WarnedPlate& p : plates)
    if (p.t != 0 && Greater(p.B / p.t, 41)) {
      const std::string ratio = std::string("WARNING!! B") + p.name + "/t" + p.name + ">41";
      warn(ratio, ratio);
    }
  for (const WarnedPlate& p : plates) {
    if (p.negativeWidth && p.B < 0) warn(data('B', p.name), data('B', p.name));
    // For plate '1' the message box says t1 while the listed line says T1.
    if (p.t < 0) warn(data('t', p.name), data(p.name == '1' ? 'T' : 't', p.name));
  }
  for (const WarnedPlate& p : plates)
    if (p.B > 0 && p.t == 0) warn(data('t', p.name), data('t', p.name));
  if (thicknessWithoutWidth)
    for (const WarnedPlate& p : plates)
      if (p.t > 0 && p.B == 0) warn(data('B', p.name), data('B', p.name));
}

}  // namespace veltra::twin
