/*
 * Hands the command line and AnglesOnPlateProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "angles_on_plate.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::AnglesOnPlateProgram()); }
