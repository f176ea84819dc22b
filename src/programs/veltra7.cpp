/*
 * Hands the command line and TwoChannelProgram's spec to RunProgram, returning its result.
 */
#include "application.h"
#include "two_channel.h"

int main(int argc, char** argv) { return veltra::RunProgram(argc, argv, veltra::TwoChannelProgram()); }
