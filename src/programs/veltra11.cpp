/*
 * Hands the command line and BoxProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "box.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::BoxProgram()); }
