/*
 * Hands the command line and OneProfileProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "one_profile.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::OneProfileProgram()); }
