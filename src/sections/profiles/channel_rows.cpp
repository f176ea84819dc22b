#include "channel_rows.h"

namespace veltra {

namespace {

// A, Ix, Sx, rx, Iy, Sy, ry, J, Avx, Avy, Zx, Zy, H, bf, tf, tw; then Ey.
// Zx and Zy are the plastic moduli: those of sharp-cornered parallel flanges
// to within half a percent, but for the Zx of UNP80 to UNP120, about 2%
// above them. Avx is 5/6 of the two flanges and Avy the web's H·tw.
constexpr ProfileRow kChannelRows[] = {
    {"UNP60", {6.46, 31.6, 10.5, 2.21, 4.51, 2.16, 0.84, 0.696, 3.0, 3.6, 13.18, 4.51, 6, 3, 0.6, 0.6}, 0.91},
    {"UNP80", {11, 106, 26.5, 3.1, 19.4, 6.36, 1.33, 1.997, 6, 4.8, 32.81, 13.35, 8, 4.5, 0.8, 0.6}, 1.45},
    {"UNP100", {13.5, 206, 41.2, 3.91, 29.3, 8.49, 1.47, 2.645, 7.083, 6, 50.33, 18, 10, 5, 0.85, 0.6}, 1.55},
    {"UNP120", {17, 364, 60.7, 4.62, 43.2, 11.1, 1.59, 3.839, 8.25, 8.4, 74.69, 23.63, 12, 5.5, 0.9, 0.7}, 1.6},
    {"UNP140", {20.4, 605, 86.4, 5.4, 62.7, 14.8, 1.8, 5.5, 10, 9.8, 103.2, 31.4, 14, 6, 1, 0.7}, 1.75},
    {"UNP160", {24, 925, 115.6, 6.2, 85.3, 18.3, 1.9, 7.1, 11.4, 12, 138.3, 39.2, 16, 6.5, 1.05, 0.75}, 1.84},
    {"UNP180", {28, 1350, 150, 6.9, 114, 22.4, 2, 9.1, 12.8, 14.4, 180.1, 48, 18, 7, 1.1, 0.8}, 1.92},
    {"UNP200", {32.2, 1910, 191, 7.7, 148, 27, 2.1, 11.5, 14.4, 17, 229.2, 57.8, 20, 7.5, 1.15, 0.85}, 2.01},
    {"UNP220", {37.4, 2690, 244.5, 8.5, 197, 33.6, 2.3, 15.5, 16.7, 19.8, 293.1, 71.5, 22, 8, 1.25, 0.9}, 2.14},
    {"UNP240", {42.3, 3600, 300, 9.2, 248, 39.6, 2.4, 18.9, 18.4, 22.8, 359.6, 84.8, 24, 8.5, 1.3, 0.95}, 2.23},
};

}  // namespace

ProfileTable ChannelRows() { return std::span<const ProfileRow>(kChannelRows); }

ProfileRecord UNPPRO(std::string_view designation, double& ey) {
  const ProfileTable table = ChannelRows();
  if (FindProfile(table, designation)) ey = CentroidOffset(table, designation);
  return LookupProfile(table, designation, RecordForm::Short);
}

}  // namespace veltra
