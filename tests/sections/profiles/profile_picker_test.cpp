// The picker pieces built from a table: options in columns and the property
// view with a program's own line list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ipe_rows.h"
#include "profile_picker.h"

namespace veltra {
namespace {

const ProfileRow kMore[] = {
    {"C1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 0.5},
    {"C2", {}},
};

// The nine IPE rows chained with two more, laid out in columns that take
// fewer, exactly as many, or more rows than the table holds.
TEST(OptionsInColumns, FillColumnsInTableOrder) {
  const ProfileTable table(std::span<const ProfileRow>(&IpeRows()[0], IpeRows().size()), kMore);
  struct Case {
    const char* name;
    std::vector<OptionColumn> columns;
    std::vector<std::string> designations;  // of the options, in order
    std::vector<Point> places;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"two rows per column, the rest left out",
       {{100, 2}, {900, 2, 1455}},
       {"IPE120", "IPE140", "IPE160", "IPE180"},
       {{100, 50}, {100, 80}, {900, 50}, {900, 80}},
       {0, 0, 1455, 1455}},
      {"every row, the chained ones last",
       {{100, 9}, {900, 2, 1455}},
       {"IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240", "IPE270", "IPE300", "C1", "C2"},
       {{100, 50}, {100, 80}, {100, 110}, {100, 140}, {100, 170}, {100, 200}, {100, 230}, {100, 260}, {100, 290},
        {900, 50}, {900, 80}},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1455, 1455}},
      {"columns longer than the table",
       {{100, 10}, {900, 5}},
       {"IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240", "IPE270", "IPE300", "C1", "C2"},
       {{100, 50}, {100, 80}, {100, 110}, {100, 140}, {100, 170}, {100, 200}, {100, 230}, {100, 260}, {100, 290},
        {100, 320}, {900, 50}},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PickerOption> options = OptionsInColumns(table, c.columns, 50, 30);
    ASSERT_EQ(options.size(), c.designations.size());
    for (std::size_t k = 0; k < options.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(options[k].designation, c.designations[k]);
      EXPECT_EQ(options[k].caption, "");  // shows the designation
      EXPECT_EQ(options[k].at.x, c.places[k].x);
      EXPECT_EQ(options[k].at.y, c.places[k].y);
      EXPECT_EQ(options[k].width, c.widths[k]);
    }
  }
}

// A program's own line list, in the form its lookup takes: the short form
// leaves the principal-axis values at zero, Ey is listed either way.
TEST(PropertyView, ListsTheProgramsLinesInItsRecordForm) {
  static constexpr PropertyViewLine kLines[] = {{"H=", kH, "cm"}, {"Ey=", kEy, "cm"}, {"Ino=", kIno, "cm^4"}};
  const ProfileTable table(kMore);
  EXPECT_EQ(PropertyView(table, kLines)("C1"), (std::vector<std::string>{"C1", "H= 13cm", "Ey= 0.5cm", "Ino= 17cm^4"}));
  EXPECT_EQ(PropertyView(table, kLines, RecordForm::Short)("C1"),
            (std::vector<std::string>{"C1", "H= 13cm", "Ey= 0.5cm", "Ino= 0cm^4"}));
  EXPECT_EQ(PropertyView(table, kLines)("C3"), (std::vector<std::string>{"C3", "H= 0cm", "Ey= 0cm", "Ino= 0cm^4"}));
}

}  // namespace
}  // namespace veltra
