/*
 * Hands the command line and TwoIpeProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "two_ipe.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::TwoIpeProgram()); }
