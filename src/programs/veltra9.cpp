/*
 * Hands the command line and AnglesFourPlatesProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "angles_four_plates.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::AnglesFourPlatesProgram()); }
