/*
 * Hands the command line and TwinInnerPlateProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "twin_inner_plate.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::TwinInnerPlateProgram()); }
