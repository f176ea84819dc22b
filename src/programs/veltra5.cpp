/*
 * Hands the command line and TwinBasePlateProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "twin_base_plate.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::TwinBasePlateProgram()); }
