// Rolled profiles: the rows of every profile table of the suite, the
// exact-match lookup (the record and, beside it, the centroid offset Ey), the
// property view's lines and the check a profile program makes before it
// computes.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "effects.h"

namespace veltra {

// Positions of a profile record, as every table numbers them: the sixteen
// common values, then the angle table's principal-axis values.
enum ProfileField {
  kA = 1, kIx, kSx, kRx, kIy, kSy, kRy, kJ, kAvx, kAvy, kZx, kZy, kH, kBf, kTf, kTw,
  kIno, kSno, kRno, kIsai, kRsai,
  // Not a position of the record: the centroid offset Ey, where a property
  // view lists it.
  kEy,
};

inline constexpr std::size_t kCommonFields = 16;  // the short form: positions 1 to 16
inline constexpr std::size_t kAllFields = 21;     // the full form: positions 1 to 21

// A record in cm units at positions 1 to 21; element 0 is never written.
using ProfileRecord = std::array<double, kAllFields + 1>;

// One table row: the designation, the values of positions 1 to 21 (a table
// without principal-axis values leaves 17 to 21 at 0) and Ey (0 where the
// table carries none).
struct ProfileRow {
  std::string_view designation;
  std::array<double, kAllFields> values;
  double ey = 0;
};

// A table: one or more runs of rows searched in order, so that a larger table
// can begin with the rows of a smaller one without copying them.
class ProfileTable {
 public:
  ProfileTable() = default;
  ProfileTable(std::span<const ProfileRow> rows) : first_(rows) {}  // NOLINT: a run of rows is a table
  template <std::size_t N>
  ProfileTable(const ProfileRow (&rows)[N]) : first_(rows) {}  // NOLINT: so is an array of rows
  ProfileTable(std::span<const ProfileRow> first, std::span<const ProfileRow> rest) : first_(first), rest_(rest) {}

  std::size_t size() const { return first_.size() + rest_.size(); }
  const ProfileRow& operator[](std::size_t k) const { return k < first_.size() ? first_[k] : rest_[k - first_.size()]; }

  class Iterator {
   public:
    using value_type = ProfileRow;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const ProfileTable* t, std::size_t k) : t_(t), k_(k) {}
    const ProfileRow& operator*() const { return (*t_)[k_]; }
    const ProfileRow* operator->() const { return &(*t_)[k_]; }
    Iterator& operator++() { ++k_; return *this; }
    Iterator operator++(int) { Iterator old = *this; ++k_; return old; }
    bool operator==(const Iterator& o) const { return k_ == o.k_; }
   private:
    const ProfileTable* t_ = nullptr;
    std::size_t k_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  std::span<const ProfileRow> first_, rest_;
};

// The row whose designation equals the key exactly (case-sensitive, no
// trimming), or nullptr.
const ProfileRow* FindProfile(const ProfileTable& table, std::string_view designation);

// Which positions a lookup fills: the full form 1 to 21, the short 1 to 16.
enum class RecordForm { Full, Short };

// The record of the key; all zeros when the key is not in the table.
ProfileRecord LookupProfile(const ProfileTable& table, std::string_view designation,
                            RecordForm form = RecordForm::Full);

// Ey of the key; 0 when the key is not in the table.
double CentroidOffset(const ProfileTable& table, std::string_view designation);

// One line of the property view Form2: label, the position it lists (or kEy)
// and unit, run together with the value's NumberText between them.
struct PropertyViewLine {
  const char* label;
  ProfileField field;
  const char* unit;
};

// The sixteen lines every view begins with: H, bf, tf, tw, A, Ix, Sx, rx,
// Iy, Sy, ry, J, Avx, Avy, Zx, Zy (Zx and Zy in cm^3).
std::span<const PropertyViewLine> CommonViewLines();

// The property view of a designation: the designation itself, then one line
// per entry, in order, with the values as the table holds them.
std::vector<std::string> ProfilePropertyLines(const ProfileTable& table, std::string_view designation,
                                              std::span<const PropertyViewLine> lines, RecordForm form = RecordForm::Full);
// The same with the sixteen common lines.
std::vector<std::string> ProfilePropertyLines(const ProfileTable& table, std::string_view designation);

// The message for a designation that is not in the table; a designation
// too long for a message is quoted cut (QuotedText).
std::string NotInTableMessage(std::string_view designation);

// The check a profile program makes before it computes: when the designation
// is not in the table, the run reports it as the program's other input errors
// (message, then beep and the clearing and hiding of RESULTS where the style
// has them) and then moves the focus to the designation box. Returns true
// when the run must end there.
bool RejectUnknownProfile(Run& run, const ProfileTable& table, std::string_view designation,
                          const ErrorStyle& style, int designationBox);

}  // namespace veltra
