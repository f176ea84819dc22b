#include "angle_rows.h"

namespace veltra {

namespace {

// A row from the values that differ; an equal-leg angle repeats Ix, Sx, rx,
// the shear area, Zx, the leg width and the thickness for the other axis.
constexpr ProfileRow Angle(std::string_view designation, double A, double I, double S, double r, double J,
                           double Av, double Z, double b, double t, double Ino, double Sno, double Rno,
                           double Isai, double Rsai, double ey) {
  return {designation, {A, I, S, r, I, S, r, J, Av, Av, Z, Z, b, b, t, t, Ino, Sno, Rno, Isai, Rsai}, ey};
}

constexpr ProfileRow kAngleRows[] = {
    Angle("L60*60*6", 6.91, 22.79, 5.284, 1.8162, 0.8208, 3.6, 9.823, 6, 0.6, 9.43, 3.95, 1.17, 36.1, 2.29, 1.69),
    Angle("L70*70*7", 9.397, 42.29, 8.4092, 2.1214, 1.521, 4.9, 15.6, 7, 0.7, 17.6, 6.31, 1.37, 67.1, 2.67, 1.97),
    Angle("L80*80*8", 12.27, 72.24, 12.5744, 2.4264, 2.594, 6.4, 23.28, 8, 0.8, 29.6, 9.25, 1.55, 115, 3.06, 2.26),
    Angle("L90*90*9", 15.52, 115.8, 17.9229, 2.7315, 4.155, 8.1, 33.15, 9, 0.9, 47.8, 13.3, 1.76, 184, 3.45, 2.54),
    Angle("L100*100*10", 19.15, 176.7, 24.6169, 3.0376, 6.333, 10, 45.48, 10, 1, 73.3, 18.4, 1.95, 280, 3.82, 2.82),
    Angle("L120*120*12", 27.54, 367.7, 42.7359, 3.654, 13.13, 14.4, 78.58, 12, 1.2, 152, 31.6, 2.35, 584, 4.6, 3.4),
};

}  // namespace

ProfileTable AngleRows() { return std::span<const ProfileRow>(kAngleRows); }

AngleRecord LPRO(std::string_view designation, RecordForm form) {
  return {LookupProfile(AngleRows(), designation, form), CentroidOffset(AngleRows(), designation)};
}

}  // namespace veltra
