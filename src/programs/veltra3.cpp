/*
 * Hands the command line and HSectionProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "h_section.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::HSectionProgram()); }
