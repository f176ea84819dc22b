// The menus a program lists: the standard entries from the frame's catalogue
// in the program's order, with the program's own captions and keys where
// they differ, and entries of its own.
#include "frame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "program_tables.h"

namespace veltra {
namespace {

using program_test::ExpectMenus;

// The standard frame: FILE with NEW, RUN, PRINT (never enabled), OPEN, SAVE,
// SAVEAS and EXIT; HELP with ABOUT.
TEST(Menus, StandardFrame) {
  ExpectMenus(StandardMenus(), {
                                   {"MENFILE|&FILE", "MENNEW", "&NEW", "Ctrl+N", true, Command::New},
                                   {"MENFILE|&FILE", "MENRUN", "&RUN", "F5", true, Command::Run},
                                   {"MENFILE|&FILE", "MENPRINT", "&PRINT", "Ctrl+P", false, Command::Print},
                                   {"MENFILE|&FILE", "MENOPEN", "&OPEN", "Ctrl+O", true, Command::Open},
                                   {"MENFILE|&FILE", "MENSAVE", "&SAVE", "Ctrl+S", true, Command::Save},
                                   {"MENFILE|&FILE", "MENSAVEAS", "S&AVEAS", "", true, Command::SaveAs},
                                   {"MENFILE|&FILE", "MENEXIT", "E&XIT", "Ctrl+E", true, Command::Exit},
                                   {"MENHELP|&HELP", "MENABOUT", "A&BOUT", "Ctrl+B", true, Command::About},
                               });
}

// A program's own order, captions and keys; an entry of its own keeps
// exactly what the program gives; each menu is named after its caption.
TEST(Menus, ProgramsOwnListing) {
  const std::vector<MenuSpec> menus = BuildMenus({
      {"FILE", {Command::Exit, {Command::SaveAs, "S&AVE AS"}, Command::Print}},
      {"EDIT", {MenuItemSpec{"MENUNDO", "&UNDO", "Ctrl+Z", false}}},
      {"&HELP", {{Command::About, "&ABOUT", ""}}},
  });
  ExpectMenus(menus, {
                         {"MENFILE|FILE", "MENEXIT", "E&XIT", "Ctrl+E", true, Command::Exit},
                         {"MENFILE|FILE", "MENSAVEAS", "S&AVE AS", "", true, Command::SaveAs},
                         {"MENFILE|FILE", "MENPRINT", "&PRINT", "Ctrl+P", false, Command::Print},
                         {"MENEDIT|EDIT", "MENUNDO", "&UNDO", "Ctrl+Z", false, Command::None},
                         {"MENHELP|&HELP", "MENABOUT", "&ABOUT", "", true, Command::About},
                     });
}

// SHOW SHAPE is a button only: a menu cannot list it by its command.
TEST(Menus, CommandsWithoutAStandardEntryAreRefused) {
  for (Command c : {Command::ShowShape, Command::None}) EXPECT_THROW(MenuEntry{c}, std::invalid_argument);
}

}  // namespace
}  // namespace veltra
