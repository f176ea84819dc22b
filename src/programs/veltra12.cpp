/*
 * Hands the command line and FourAngleProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "four_angle.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::FourAngleProgram()); }
