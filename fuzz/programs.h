// Every section program that the fuzz targets and the benchmark cover: one
// line each, the deliverable's name and the factory of its ProgramSpec.
// The benchmark times the run on the corpus files fuzz/corpus/run/<name>-example*.
// Covering a new program is adding its line here.
#pragma once

#define VELTRA_COVERED_PROGRAMS(X) \
  X(Veltra11, BoxProgram)                 \
  X(Veltra10, ISectionProgram)            \
  X(Veltra1, TwoIpeProgram)               \
  X(Veltra2, ThreeIpeProgram)             \
  X(Veltra3, HSectionProgram)             \
  X(Veltra4, TwinInnerPlateProgram)       \
  X(Veltra5, TwinBasePlateProgram)        \
  X(Veltra6, OneProfileProgram)           \
  X(Veltra13, CruciformProgram)           \
  X(Veltra12, FourAngleProgram)           \
  X(Veltra9, AnglesFourPlatesProgram)     \
  X(Veltra8, AnglesOnPlateProgram)        \
  X(Veltra7, TwoChannelProgram)
