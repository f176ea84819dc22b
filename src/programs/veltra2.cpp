/*
 * Hands the command line and ThreeIpeProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "three_ipe.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::ThreeIpeProgram()); }
