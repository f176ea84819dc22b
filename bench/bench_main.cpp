// Timings of every covered program's run (on its start texts and on its
// worked examples, the run corpus files named "<program>-example..."), of a
// section file's save and open, and of start-up: Form1 with its hidden
// windows created and shown, against a bare QWidget created and shown. Warm
// start-up repeats the creation in this process; cold start-up times a fresh
// process from before QApplication to the first paint of the window.
//
//   build-bench/bench/veltra_bench [--benchmark_filter=REGEX] [--corpus=DIR]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "application.h"
#include "registry.h"
#include "run_script.h"
#include "section_file.h"

namespace {

using veltra::fuzz::CoveredProgram;

// The boxes are bound when the benchmark is registered, so every iteration runs the same texts.
// DoNotOptimize on the effects and ClobberMemory keep the compiler from dropping the run as
// unused.
void Run(benchmark::State& state, const CoveredProgram* program, veltra::Boxes boxes) {
  for (auto _ : state) {
    veltra::Effects effects = program->spec.run(boxes);
    benchmark::DoNotOptimize(effects.data());
    benchmark::ClobberMemory();
  }
}

// Works as Run does, timing the drawing instead; the items' data is what is kept from being
// dropped.
void Draw(benchmark::State& state, const CoveredProgram* program, veltra::Boxes boxes) {
  for (auto _ : state) {
    veltra::Drawing drawing = program->spec.draw(boxes);
    benchmark::DoNotOptimize(drawing.items.data());
    benchmark::ClobberMemory();
  }
}

// The file's lines: the start texts of the program's boxes in file order.
std::vector<std::string> FileTexts(const veltra::ProgramSpec& spec, std::vector<std::string>* labels) {
  // Each line is the start text of the box whose number spec.file.lines gives, and boxes.at throws
  // for a number past the end. labels gets exactly one entry per line, empty when spec.Box finds
  // no box, so texts and labels always have the same length.
  veltra::Boxes boxes = spec.StartTexts();
  std::vector<std::string> texts;
  for (int n : spec.file.lines) {
    texts.push_back(boxes.at(static_cast<std::size_t>(n)));
    const veltra::TextBoxSpec* box = spec.Box(n);
    labels->push_back(box ? box->label : std::string());
  }
  return texts;
}

// The path depends only on the program's name and file type, so Save and Open of one program use
// the same file. For example, name "P" and type "T" give <temp>/veltra-bench-P.T.
std::string TempPath(const CoveredProgram& program) {
  return (std::filesystem::temp_directory_path() / ("veltra-bench-" + program.name + "." + program.spec.file.type)).string();
}

// Texts and labels are built before the loop and are not timed; each iteration times both encoding
// and writing to disk.
void Save(benchmark::State& state, const CoveredProgram* program) {
  std::vector<std::string> labels;
  std::vector<std::string> texts = FileTexts(program->spec, &labels);
  const std::string path = TempPath(*program);
  for (auto _ : state) {
    std::string bytes;
    veltra::FileOutcome encoded = veltra::EncodeSectionFile(texts, labels, &bytes);
    veltra::FileOutcome written = veltra::WriteSectionFile(path, bytes);
    if (!encoded.ok() || !written.ok()) state.SkipWithError("save failed");
  }
  std::filesystem::remove(path);
}

// The file is encoded and written once before the loop, untimed; each iteration times only
// ReadSectionFile, with the spec's minLines.
void Open(benchmark::State& state, const CoveredProgram* program) {
  std::vector<std::string> labels;
  std::vector<std::string> texts = FileTexts(program->spec, &labels);
  const std::string path = TempPath(*program);
  std::string bytes;
  veltra::EncodeSectionFile(texts, labels, &bytes);
  veltra::WriteSectionFile(path, bytes);
  for (auto _ : state) {
    veltra::FileOutcome read = veltra::ReadSectionFile(path, program->spec.file.minLines);
    if (!read.ok()) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(read.lines.data());
  }
  std::filesystem::remove(path);
}

// Created, shown, its first paint done, then closed; the closing is not timed.
void StartupForm1(benchmark::State& state, const CoveredProgram* program) {
  // After Show, processEvents lets the first paint happen inside the timed part. The delete and
  // the second processEvents run paused, so teardown and the events it queues do not spill into
  // the next timed iteration.
  for (auto _ : state) {
    auto* app = new veltra::Application(program->spec);
    app->Show();
    QApplication::processEvents();
    state.PauseTiming();
    delete app;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// Has the same shape as StartupForm1 with a bare QWidget, so the gap between the two is the cost
// of the Application's own windows.
void StartupBareWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto* window = new QWidget;
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// A fresh process that creates the window, shows it and paints it once, and
// prints the microseconds from before QApplication to then.
int StartupChild(int argc, char** argv, const std::string& what) {
  // The clock starts before QApplication, so Qt's set-up counts, but the loading done before main
  // does not. main passes argc as 1, so Qt sees only the program name. The result reaches
  // StartupCold as one integer line on stdout.
  auto start = std::chrono::steady_clock::now();
  QApplication qt(argc, argv);
  QWidget* bare = nullptr;
  veltra::Application* app = nullptr;
  // "bare" and "labelled" are matched first; any other value is looked up as a covered program's
  // name. An unknown name returns 2 without printing, which StartupCold reports as a failure.
  if (what == "bare" || what == "labelled") {
    bare = new QWidget;
    // A label makes the process load its fonts, as every window with text does.
    if (what == "labelled") new QLabel("SECTION1", bare);
    bare->show();
  } else {
    const CoveredProgram* program = veltra::fuzz::FindCovered(what);
    if (program == nullptr) return 2;
    app = new veltra::Application(program->spec);
    app->Show();
  }
  QApplication::processEvents();
  auto end = std::chrono::steady_clock::now();
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(end - start).count()));
  // Only one of the two pointers is set; deleting the null one does nothing. Teardown comes after
  // the time is printed.
  delete app;
  delete bare;
  return 0;
}

// popen runs this same executable in child mode through the shell, with its path single-quoted so
// spaces are kept; reading /proc/self/exe ties this to Linux. The iteration time is the child's
// own printed figure, not the wall time of popen.
void StartupCold(benchmark::State& state, std::string what) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --startup-child=" + what;
  for (auto _ : state) {
    FILE* child = ::popen(command.c_str(), "r");
    long long us = -1;
    // us stays -1 when nothing numeric is read, for example when the child exits with 2 without
    // printing. The first failure ends the benchmark with an error.
    if (child == nullptr || std::fscanf(child, "%lld", &us) != 1) us = -1;
    if (child != nullptr) ::pclose(child);
    if (us < 0) {
      state.SkipWithError("the child process failed");
      break;
    }
    // Microseconds become seconds: 45000 gives 0.045, shown as 45 ms.
    state.SetIterationTime(static_cast<double>(us) / 1e6);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the benchmarks run without a display unless the caller chose a
  // platform. Because it is set before any QApplication, the child processes inherit it too.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Child mode is taken only when it is the sole argument; 16 is the length of "--startup-child=".
  if (argc == 2 && std::string(argv[1]).rfind("--startup-child=", 0) == 0)
    return StartupChild(1, argv, std::string(argv[1]).substr(16));
  // The build-time corpus folder is the default. 9 is the length of "--corpus=", and that argument
  // is kept out of args, so neither Qt nor the unrecognized-argument check sees it.
  std::string corpus = VELTRA_RUN_CORPUS;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--corpus=", 0) == 0)
      corpus = a.substr(9);
    else
      args.push_back(argv[i]);
  }
  // QApplication takes count by reference and removes the options it recognizes, so Initialize
  // then parses only what remains.
  int count = static_cast<int>(args.size());
  QApplication qt(count, args.data());

  // p points into the static list from CoveredPrograms, so it stays valid when the benchmarks run
  // after registration. --benchmark_filter selects among the names RN/, Draw/ and SectionFile/
  // built here.
  for (const CoveredProgram& program : veltra::fuzz::CoveredPrograms()) {
    const CoveredProgram* p = &program;
    benchmark::RegisterBenchmark(("RN/" + p->name + "/start").c_str(), Run, p, p->spec.StartTexts());
    for (const veltra::fuzz::WorkedExample& e : veltra::fuzz::WorkedExamples(program, corpus))
      benchmark::RegisterBenchmark(("RN/" + p->name + "/" + e.name).c_str(), Run, p, e.boxes);
    benchmark::RegisterBenchmark(("Draw/" + p->name + "/start").c_str(), Draw, p, p->spec.StartTexts());
    benchmark::RegisterBenchmark(("SectionFile/Save/" + p->name).c_str(), Save, p);
    benchmark::RegisterBenchmark(("SectionFile/Open/" + p->name).c_str(), Open, p);
  }
  benchmark::RegisterBenchmark("Startup/BareQWidget", StartupBareWindow)->Unit(benchmark::kMicrosecond);
  for (const CoveredProgram& program : veltra::fuzz::CoveredPrograms())
    benchmark::RegisterBenchmark(("Startup/Form1/" + program.name).c_str(), StartupForm1, &program)
        ->Unit(benchmark::kMicrosecond);

  // Every cold iteration starts a process, so the count is fixed at 20. UseManualTime makes the
  // reported time the figure each child prints.
  benchmark::RegisterBenchmark("StartupCold/BareQWidget", StartupCold, std::string("bare"))
      ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StartupCold/QWidgetWithALabel", StartupCold, std::string("labelled"))
      ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
  for (const CoveredProgram& program : veltra::fuzz::CoveredPrograms())
    benchmark::RegisterBenchmark(("StartupCold/Form1/" + program.name).c_str(), StartupCold, program.name)
        ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

  // Initialize must come after registration and after QApplication has taken its options; any
  // argument still left then makes the program return 1.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
