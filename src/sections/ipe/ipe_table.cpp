#include "ipe_table.h"

#include <iterator>
#include <string>

#include "numbers.h"

namespace veltra {

namespace {

constexpr ProfileRow kIpeRows[] = {
    {"IPE120", {13.2, 318, 53, 4.9, 27.7, 8.65, 1.45, 1.69, 6.72, 5.28, 60.7, 13.6, 12, 6.4, 0.63, 0.44}},
    {"IPE140", {16.4, 541, 77.3, 5.74, 44.9, 12.3, 1.65, 2.4, 8.39, 6.58, 88.3, 19.2, 14, 7.3, 0.69, 0.47}},
    {"IPE160", {20.1, 869, 109, 6.58, 68.3, 16.65, 1.84, 3.54, 10.11, 8, 124, 26.1, 16, 8.2, 0.74, 0.5}},
    {"IPE180", {23.9, 1320, 146, 7.42, 101, 22.2, 2.06, 4.73, 12.13, 9.54, 166, 34.6, 18, 9.1, 0.8, 0.53}},
    {"IPE200", {28.5, 1940, 194, 8.26, 142, 28.5, 2.24, 6.92, 14.17, 11.2, 221, 44.6, 20, 10, 0.85, 0.56}},
    {"IPE220", {33.4, 2770, 252, 9.11, 205, 37.3, 2.48, 9.03, 16.87, 12.98, 285, 58.1, 22, 11, 0.92, 0.59}},
    {"IPE240", {39.1, 3890, 324, 9.97, 284, 47.3, 2.69, 13, 19.6, 14.88, 367, 73.9, 24, 12, 0.98, 0.62}},
    {"IPE270", {45.9, 5790, 429, 11.2, 420, 62.2, 3.02, 15.9, 22.95, 17.82, 484, 97, 27, 13.5, 1.02, 0.66}},
    {"IPE300", {53.8, 8360, 557, 12.5, 604, 80.5, 3.35, 19.9, 26.75, 21.3, 628, 125, 30, 15, 1.07, 0.71}},
};

}  // namespace

ProfileTable IpeRows() { return kIpeRows; }

const ProfileRow* FindProfile(ProfileTable table, std::string_view designation) {
  for (const ProfileRow& row : table)
    if (row.designation == designation) return &row;
  return nullptr;
}

ProfileRecord LookupProfile(ProfileTable table, std::string_view designation) {
  ProfileRecord record{};
  if (const ProfileRow* row = FindProfile(table, designation))
    for (std::size_t k = 0; k < row->values.size(); ++k) record[k + 1] = row->values[k];
  return record;
}

void ipeSHAPE(Drawing& d, ProfileTable table, std::string_view designation, double x, double y) {
  ProfileRecord r = LookupProfile(table, designation);
  double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  d.recshape(tw, H - 2 * tf, x, y);
  d.recshape(bf, tf, x, y + H / 2 - tf / 2);
  d.recshape(bf, tf, x, y - H / 2 + tf / 2);
}

void ipeSHAPE1(Drawing& d, ProfileTable table, std::string_view designation, double x, double y) {
  ProfileRecord r = LookupProfile(table, designation);
  double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  d.recshape(H - 2 * tf, tw, x, y);
  d.recshape(tf, bf, x + H / 2 - tf / 2, y);
  d.recshape(tf, bf, x - H / 2 + tf / 2, y);
}

std::string NotInTableMessage(std::string_view designation) {
  return "ERRORE!! THE SECTION ((" + std::string(designation) + ")) IS NOT IN THE TABLE; PLEASE SELECT A SECTION";
}

bool RejectUnknownProfile(Run& run, ProfileTable table, std::string_view designation,
                          const ErrorStyle& style, int designationBox) {
  if (FindProfile(table, designation)) return false;
  run.Message(NotInTableMessage(designation), style.title);
  if (style.beep) run.Beep();
  run.Focus(designationBox);
  return true;
}

std::vector<std::string> ProfilePropertyLines(ProfileTable table, std::string_view designation) {
  struct Entry {
    const char* label;
    ProfileField field;
    const char* unit;
  };
  static constexpr Entry kEntries[] = {
      {"H=", kH, "cm"},        {"bf=", kBf, "cm"},     {"tf=", kTf, "cm"},     {"tw=", kTw, "cm"},
      {"A=", kA, "cm^2"},      {"Ix=", kIx, "cm^4"},   {"Sx=", kSx, "cm^3"},   {"rx=", kRx, "cm"},
      {"Iy=", kIy, "cm^4"},    {"Sy=", kSy, "cm^3"},   {"ry=", kRy, "cm"},     {"J=", kJ, "cm^4"},
      {"Avx=", kAvx, "cm^2"},  {"Avy=", kAvy, "cm^2"}, {"Zx=", kZx, "cm^3"},   {"Zy=", kZy, "cm^3"},
  };
  ProfileRecord r = LookupProfile(table, designation);
  std::vector<std::string> lines;
  lines.reserve(1 + std::size(kEntries));
  lines.emplace_back(designation);
  for (const Entry& e : kEntries) lines.push_back(e.label + NumberText(r[e.field]) + e.unit);
  return lines;
}

std::vector<std::string> IpePropertyLines(const std::string& designation) {
  return ProfilePropertyLines(IpeRows(), designation);
}

}  // namespace veltra
