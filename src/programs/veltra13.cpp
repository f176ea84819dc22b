/*
 * Hands the command line and CruciformProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "cruciform.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::CruciformProgram()); }
