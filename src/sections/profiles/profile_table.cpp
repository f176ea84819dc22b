/*
 * Exact-match lookup over a profile table and what is built on it. FindProfile scans rows in table
 * order, and the other functions take their row from it. LookupProfile copies a row's values into
 * a record, and CentroidOffset reads its Ey. ProfilePropertyLines formats both into Form2's lines.
 * RejectUnknownProfile is the check a program runs before computing: it reports an unknown
 * designation and sends the focus back to its box.
 */
#include "profile_table.h"

#include "numbers.h"

namespace veltra {

const ProfileRow* FindProfile(const ProfileTable& table, std::string_view designation) {
  // Linear scan in table order, so with duplicate designations the first row wins.
  for (const ProfileRow& row : table)
    if (row.designation == designation) return &row;
  return nullptr;
}

ProfileRecord LookupProfile(const ProfileTable& table, std::string_view designation, RecordForm form) {
  ProfileRecord record{};
  std::size_t count = form == RecordForm::Full ? kAllFields : kCommonFields;
  if (const ProfileRow* row = FindProfile(table, designation))
    for (std::size_t k = 0; k < count; ++k) record[k + 1] = row->values[k];
  return record;
}

double CentroidOffset(const ProfileTable& table, std::string_view designation) {
  const ProfileRow* row = FindProfile(table, designation);
  return row ? row->ey : 0;
}

std::span<const PropertyViewLine> CommonViewLines() {
  static constexpr PropertyViewLine kLines[] = {
      {"H=", kH, "cm"},       {"bf=", kBf, "cm"},     {"tf=", kTf, "cm"},   {"tw=", kTw, "cm"},
      {"A=", kA, "cm^2"},     {"Ix=", kIx, "cm^4"},   {"Sx=", kSx, "cm^3"}, {"rx=", kRx, "cm"},
      {"Iy=", kIy, "cm^4"},   {"Sy=", kSy, "cm^3"},   {"ry=", kRy, "cm"},   {"J=", kJ, "cm^4"},
      {"Avx=", kAvx, "cm^2"}, {"Avy=", kAvy, "cm^2"}, {"Zx=", kZx, "cm^3"}, {"Zy=", kZy, "cm^3"},
  };
  return kLines;
}

std::vector<std::string> ProfilePropertyLines(const ProfileTable& table, std::string_view designation,
                                              std::span<const PropertyViewLine> lines, RecordForm form) {
  ProfileRecord r = LookupProfile(table, designation, form);
  double ey = CentroidOffset(table, designation);
  std::vector<std::string> out;
  out.reserve(1 + lines.size());
  out.emplace_back(designation);
  for (const PropertyViewLine& l : lines)
    out.push_back(l.label + NumberText(l.field == kEy ? ey : r[static_cast<std::size_t>(l.field)]) + l.unit);
  return out;
}

std::vector<std::string> ProfilePropertyLines(const ProfileTable& table, std::string_view designation) {
  return ProfilePropertyLines(table, designation, CommonViewLines());
}

std::string NotInTableMessage(std::string_view designation) {
  return "ERRORE!! THE SECTION ((" + QuotedText(designation) + ")) IS NOT IN THE TABLE; PLEASE SELECT A SECTION";
}

bool RejectUnknownProfile(Run& run, const ProfileTable& table, std::string_view designation,
                          const ErrorStyle& style, int designationBox) {
  if (FindProfile(table, designation)) return false;
  // The error is reported before the focus moves; returning true tells the caller to end the run.
  run.InputError(style, NotInTableMessage(designation));
  run.Focus(designationBox);
  return true;
}

}  // namespace veltra
