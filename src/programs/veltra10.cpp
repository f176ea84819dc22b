/*
 * Hands the command line and ISectionProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "i_section.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::ISectionProgram()); }
