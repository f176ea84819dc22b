#include "section_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace veltra {
namespace {

namespace fs = std::filesystem;

TEST(SectionPath, AddsTheExtensionUnlessTheNameEndsInItExactly) {
  struct Case {
    const char *folder, *name, *path;
  };
  const Case cases[] = {
      {"/work", "A", "/work/A.VLT11"},
      {"/work", "A.VLT11", "/work/A.VLT11"},
      {"/", "A", "/A.VLT11"},
      {"/work/", "A", "/work/A.VLT11"},
      {"/work", "A.vlt11", "/work/A.vlt11.VLT11"},
      {"/work", "LT11", "/work/LT11.VLT11"},
      {"/work", "", "/work/.VLT11"},
      {"/work", " A ", "/work/ A .VLT11"},
      // An empty folder (a removed working folder) never becomes the root.
      {"", "A", "A.VLT11"},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionPath(c.folder, c.name, "VLT11"), c.path) << c.name;
}

TEST(Windows1252, MapsTheCodePageBothWays) {
  EXPECT_EQ(ToWindows1252("SECTION1"), "SECTION1");
  EXPECT_EQ(ToWindows1252("\xE2\x82\xAC"), "\x80");        // euro sign
  EXPECT_EQ(ToWindows1252("\xC3\xA9"), "\xE9");            // e acute
  EXPECT_EQ(ToWindows1252("\xE2\x80\x9C"), "\x93");        // left double quote
  EXPECT_EQ(ToWindows1252("\xE4\xB8\xAD"), std::nullopt);  // a CJK character
  EXPECT_EQ(ToWindows1252("\xC2\x80"), std::nullopt);      // U+0080 has no byte (0x80 is the euro)
  EXPECT_EQ(ToWindows1252("\xC3"), std::nullopt);          // broken UTF-8
  EXPECT_EQ(ToWindows1252("A\xED\xA0\x80" "B"), std::nullopt);  // half of a character (a lone surrogate)
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(ToWindows1252(FromWindows1252(byte)), byte) << b;
  }
}

TEST(SplitLines, AcceptsCrLfAndLf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nc\r\n"), (V{"a", "", "c"}));
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("\r\n"), V{""});
  EXPECT_EQ(SplitLines("a\rb\n"), V{"a\rb"});
}

class SectionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/veltra-file-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

// Runs work in a child process and gives back the text it returns, or nullopt
// when it has not returned within the limit (the child is then killed).
std::optional<std::string> InChild(const std::function<std::string()>& work,
                                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t pid = ::fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string result = work();
    std::string_view rest = result;
    while (!rest.empty()) {
      ssize_t n = ::write(pipeFds[1], rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string got;
  bool finished = false;
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{pipeFds[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) {
      finished = true;
      break;
    }
    got.append(buf, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  if (!finished) ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  if (!finished) return std::nullopt;
  return got;
}

// Makes the process the unprivileged user uid, of group gid and the further
// groups; empty, or why not.
std::string BecomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {}) {
  if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
    return std::string("cannot become another user: ") + std::strerror(errno);
  return "";
}

// Makes the process the unprivileged user nobody (65534); empty, or why not.
std::string BecomeNobody() { return BecomeUser(65534, 65534); }

// A filter of system calls that answers the listed calls with action and
// lets every other call through.
std::vector<sock_filter> CallFilter(std::initializer_list<long> calls, std::uint32_t action) {
  std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (long call : calls) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return filter;
}

// Answers the process's own calls of the listed system calls with action
// from now on: a kill, or a failure (SECCOMP_RET_ERRNO | the error number);
// empty, or why it cannot.
std::string AtSystemCalls(std::initializer_list<long> calls, std::uint32_t action) {
  std::vector<sock_filter> filter = CallFilter(calls, action);
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return std::string("cannot stop a process at a system call: ") + std::strerror(errno);
  return "";
}

// Kills the process at its first flush of a file to the disk, as a power cut
// or a SIGKILL would at that moment; empty, or why it cannot.
std::string KillAtTheFirstFlush() { return AtSystemCalls({__NR_fsync}, SECCOMP_RET_KILL_PROCESS); }

// Saves bytes at path in a child process whose calls of the listed system
// calls fail with error: the save's message (empty: saved), "SKIP ..."
// where calls cannot be made to fail, nullopt where it never returned.
std::optional<std::string> SaveWhereCallsFail(const std::string& path, const std::string& bytes,
                                              std::initializer_list<long> calls, int error) {
  return InChild([&] {
    std::string why = AtSystemCalls(calls, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error));
    if (!why.empty()) return "SKIP " + why;
    return WriteSectionFile(path, bytes).error;
  });
}

// Runs work in a child process, as InChild does, where each call of work's
// thread to one of the listed system calls first stops until watch has seen
// it (the call's number and arguments, the process's own memory and
// descriptors), then goes on: what watch does happens just before the call.
// watch runs on a thread of the child's own that nothing stops. before runs
// first, in the child (to become another user, or to make other calls
// fail); it and the watching give "SKIP ..." where they cannot be had.
std::optional<std::string> Watching(std::initializer_list<long> calls,
                                    const std::function<void(const seccomp_data&)>& watch,
                                    const std::function<std::string()>& work,
                                    const std::function<std::string()>& before = {}) {
  return InChild([&]() -> std::string {
    if (before) {
      std::string why = before();
      if (!why.empty()) return "SKIP " + why;
    }
    std::promise<int> listening;
    std::future<int> listener = listening.get_future();
    std::thread watcher([&watch, listener = std::move(listener)]() mutable {
      const int fd = listener.get();
      for (;;) {
        seccomp_notif call {};
        if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
          if (errno == EINTR) continue;
          return;
        }
        watch(call.data);
        seccomp_notif_resp answer {};
        answer.id = call.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &answer);
      }
    });
    std::vector<sock_filter> filter = CallFilter(calls, SECCOMP_RET_USER_NOTIF);
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // On this thread alone: the watcher, started before, is not stopped.
    int fd = -1;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
      fd = static_cast<int>(::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
    const std::string why = std::strerror(errno);
    listening.set_value(fd);
    if (fd < 0) {
      watcher.join();
      return "SKIP cannot watch a process's system calls: " + why;
    }
    watcher.detach();  // ends with the process
    return work();
  });
}

// The path a descriptor of the process stands for.
std::string DescriptorPath(std::uint64_t fd) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

// Every way of renaming a file, and of removing one.
const std::initializer_list<long> kRenames = {__NR_rename, __NR_renameat, __NR_renameat2};
const std::initializer_list<long> kRenamesAndRemovals = {__NR_rename, __NR_renameat, __NR_renameat2, __NR_unlink,
                                                         __NR_unlinkat};

// The names in a folder, hidden ones included, sorted.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(SectionFileTest, WritesWindows1252WithCrLf) {
  std::string bytes;
  ASSERT_TRUE(EncodeSectionFile({"SECTION1", "150", "", "caf\xC3\xA9"}, {}, &bytes).ok());
  EXPECT_EQ(bytes, "SECTION1\r\n150\r\n\r\ncaf\xE9\r\n");
  std::string path = Path("A.VLT11");
  ASSERT_TRUE(WriteSectionFile(path, bytes).ok());
  EXPECT_EQ(Get(path), bytes);
  FileOutcome read = ReadSectionFile(path, 4);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.lines, (std::vector<std::string>{"SECTION1", "150", "", "caf\xC3\xA9"}));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SectionFileTest, ATextTheFileCannotHoldIsNamedByItsLabel) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"a character Windows-1252 lacks", "\xE4\xB8\xAD"},
      {"a line feed", "1\n2"},
      {"a CR LF", "1\r\n2"},
      // Written, the file would be refused as not text when opened.
      {"a NUL", std::string("15\0" "0", 4)},
      {"only a NUL", std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    std::string bytes = "untouched";
    FileOutcome out = EncodeSectionFile({"1", c.text, "\xE4\xB8\xAD"}, {"B1=", "t1=", "B2="}, &bytes);
    EXPECT_EQ(out.error, "ERRORE!! THE TEXT OF ((t1=)) CAN NOT BE SAVED IN THE FILE") << c.what;
    EXPECT_EQ(bytes, "untouched") << c.what;
  }
}

// Whatever an open puts into the boxes is saved back byte for byte and opens
// again to the same texts: lone CRs, control characters and every byte the
// code page has.
TEST_F(SectionFileTest, WhatOpensSavesBackByteForByte) {
  std::string everyByte;
  for (int b = 1; b < 256; ++b)
    if (b != '\n') everyByte.push_back(static_cast<char>(b));
  struct Case {
    const char* what;
    std::string file;
    std::string saved;  // what the save writes; the file itself when empty
  };
  const Case cases[] = {
      {"lone CRs inside and before the line end", "NA\rME\r\r\nX\r\n", ""},
      {"a line of one CR", "\r\r\n\r\n", ""},
      {"a CR starting a line", "\rA\r\n", ""},
      {"a last line without an end, ending in CR", "A\r\nB\r", "A\r\nB\r\r\n"},
      {"LF line ends", "A\nB\r\n", "A\r\nB\r\n"},
      {"every byte but NUL and LF", everyByte + "\r\n", ""},
      {"tabs, escapes and form feeds", "\t1\x1B[0m\f\r\n\x7F\x81\x9D\r\n", ""},
  };
  for (const Case& c : cases) {
    std::string path = Path("A.VLT11");
    Put(path, c.file);
    FileOutcome opened = ReadSectionFile(path, 1);
    ASSERT_TRUE(opened.ok()) << c.what << ": " << opened.error;
    std::string bytes;
    FileOutcome encoded = EncodeSectionFile(opened.lines, std::vector<std::string>(opened.lines.size(), "L"), &bytes);
    ASSERT_TRUE(encoded.ok()) << c.what << ": " << encoded.error;
    ASSERT_TRUE(WriteSectionFile(path, bytes).ok()) << c.what;
    EXPECT_EQ(Get(path), c.saved.empty() ? c.file : c.saved) << c.what;
    FileOutcome again = ReadSectionFile(path, 1);
    EXPECT_EQ(again.lines, opened.lines) << c.what;
  }
}

TEST_F(SectionFileTest, ReadRefusesWhatIsNotASectionFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t minLines;
    std::string error;  // after the path
  };
  const Case cases[] = {
      {"short", "a\r\nb\r\n", 3, " HAS TOO FEW LINES FOR THIS PROGRAM"},
      {"nul", std::string("a\r\n\0b\r\n", 7), 1, " IS NOT A TEXT FILE"},
      {"big", std::string(kMaxSectionFileBytes + 1, 'x'), 1, " IS LARGER THAN 1 MB"},
  };
  for (const Case& c : cases) {
    std::string path = Path(c.name);
    Put(path, c.bytes);
    FileOutcome r = ReadSectionFile(path, c.minLines);
    EXPECT_EQ(r.error, "ERRORE!! THE FILE " + path + c.error);
    EXPECT_TRUE(r.lines.empty());
  }
  FileOutcome missing = ReadSectionFile(Path("none"), 1);
  EXPECT_EQ(missing.error, "ERRORE!! CAN NOT OPEN THE FILE " + Path("none") + " ; NO SUCH FILE OR DIRECTORY");
  Put(Path("exact"), std::string(kMaxSectionFileBytes, 'x'));
  EXPECT_TRUE(ReadSectionFile(Path("exact"), 1).ok());
  Put(Path("lf"), "a\nb\n\nc");
  EXPECT_EQ(ReadSectionFile(Path("lf"), 4).lines, (std::vector<std::string>{"a", "b", "", "c"}));
}

// A program that writes 13 lines and still opens its older 10-line files
// (and one that writes 11 and opens older 5-line ones).
TEST_F(SectionFileTest, AnEmptyLineThatOnlyClosesAnOlderFileIsNoLine) {
  using V = std::vector<std::string>;
  const V ten = {"S2", "IPE160", "164", "300", "10", "", "", "", "", "120"};
  const V five = {"IPE140", "IPE140", "500", "10", "SECTION1"};
  auto join = [](const V& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
  };
  auto with = [](V lines, std::initializer_list<std::string> more) {
    lines.insert(lines.end(), more);
    return lines;
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t minLines, listLines;
    V lines;
  };
  const Case cases[] = {
      {"ten lines and an empty one", join(ten) + "\r\n", 10, 13, ten},
      {"ten lines and an empty one, LF", join(ten) + "\n", 10, 13, ten},
      {"ten lines and two empty ones", join(ten) + "\r\n\r\n", 10, 13, ten},
      {"five lines and an empty one", join(five) + "\r\n", 5, 11, five},
      // An empty box at the end of a file of either length is a line.
      {"ten lines, the last empty", join(with(V(ten.begin(), ten.end() - 1), {""})), 10, 13,
       with(V(ten.begin(), ten.end() - 1), {""})},
      {"thirteen lines, the last empty", join(with(ten, {"8", "100", ""})), 10, 13, with(ten, {"8", "100", ""})},
      {"eleven lines, the last a text", join(with(ten, {"8"})), 10, 13, with(ten, {"8"})},
      {"fifteen lines, the last empty", join(with(ten, {"8", "100", "6", "", ""})), 10, 13,
       with(ten, {"8", "100", "6", "", ""})},
      {"a program without older files", "a\r\n\r\n", 2, 0, {"a", ""}},
  };
  for (const Case& c : cases) {
    Put(Path("F"), c.bytes);
    FileOutcome r = ReadSectionFile(Path("F"), c.minLines, c.listLines);
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.error;
    EXPECT_EQ(r.lines, c.lines) << c.what;
  }
}

TEST_F(SectionFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  std::string path = Path("A.VLT11");
  Put(path, "old\r\n");
  // A folder that is not there.
  std::string inMissing = Path("missing/A.VLT11");
  EXPECT_EQ(WriteSectionFile(inMissing, "x").error,
            "ERRORE!! CAN NOT SAVE THE FILE " + inMissing + " ; NO SUCH FILE OR DIRECTORY");
  // A file marked read-only.
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(WriteSectionFile(path, "new\r\n").error, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; PERMISSION DENIED");
  EXPECT_EQ(Get(path), "old\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  // A folder marked read-only.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(WriteSectionFile(path, "new\r\n").error, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; PERMISSION DENIED");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Get(path), "old\r\n");
  // A name that is a folder.
  fs::create_directory(Path("D.VLT11"));
  EXPECT_EQ(WriteSectionFile(Path("D.VLT11"), "x").error,
            "ERRORE!! CAN NOT SAVE THE FILE " + Path("D.VLT11") + " ; IS A DIRECTORY");
  // And a replace that works replaces the whole file.
  ASSERT_TRUE(WriteSectionFile(path, "new\r\n").ok());
  EXPECT_EQ(Get(path), "new\r\n");
}

// A save killed once its new content is written, before the rename, leaves
// no temporary file beside the section file (the file system drops a file
// that has no name yet), and the old file as it was.
TEST_F(SectionFileTest, ASaveKilledBeforeTheRenameLeavesNothingBehind) {
  // Where the test's folder has no unnamed files, a folder in memory.
  fs::path folder = dir_;
  auto unnamed = [](const fs::path& f) {
    int fd = ::open(f.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
  };
  if (!unnamed(folder)) {
    char tmpl[] = "/dev/shm/veltra-file-XXXXXX";
    if (fs::is_directory("/dev/shm") && ::mkdtemp(tmpl)) folder = tmpl;
    if (folder == dir_ || !unnamed(folder)) {
      if (folder != dir_) fs::remove_all(folder);
      GTEST_SKIP() << "no folder here has files without a name";
    }
  }
  const std::string path = (folder / "A.VLT11").string();
  const std::string lines(200000, 'x');
  for (bool replacing : {false, true}) {
    fs::remove(path);
    if (replacing) Put(path, "old\r\n");
    std::optional<std::string> result = InChild([&] {
      std::string why = KillAtTheFirstFlush();
      if (!why.empty()) return "SKIP " + why;
      return "SAVED " + WriteSectionFile(path, lines + "\r\n").error;
    });
    ASSERT_TRUE(result.has_value());
    if (result->rfind("SKIP ", 0) == 0) {
      if (folder != dir_) fs::remove_all(folder);
      GTEST_SKIP() << result->substr(5);
    }
    EXPECT_EQ(*result, "") << "the save was not stopped";
    EXPECT_EQ(Names(folder), replacing ? std::vector<std::string>{"A.VLT11"} : std::vector<std::string>{})
        << (replacing ? "replacing" : "new");
    if (replacing) {
      EXPECT_EQ(Get(path), "old\r\n");
    }
  }
  if (folder != dir_) fs::remove_all(folder);
}

// A pipe at the path (named directly, or swapped in after the dialog looked)
// would keep the open waiting for a writer forever.
TEST_F(SectionFileTest, OpenRefusesWhatIsNotAFileWithoutWaiting) {
  std::string fifo = Path("P.VLT11");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(Path("D.VLT11"));
  struct Case {
    std::string path, error;
  };
  const Case cases[] = {
      {fifo, "ERRORE!! CAN NOT OPEN THE FILE " + fifo + " ; IT IS NOT A FILE"},
      {"/dev/null", "ERRORE!! CAN NOT OPEN THE FILE /dev/null ; IT IS NOT A FILE"},
      {Path("D.VLT11"), "ERRORE!! CAN NOT OPEN THE FILE " + Path("D.VLT11") + " ; IS A DIRECTORY"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> error = InChild([&] { return ReadSectionFile(c.path, 1).error; }, std::chrono::seconds(5));
    ASSERT_TRUE(error.has_value()) << c.path << ": the open did not return";
    EXPECT_EQ(*error, c.error);
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Opening a device can act by itself (a tape rewinds, a modem dials): what
// is not a regular file is refused before it is opened at all.
TEST_F(SectionFileTest, WhatIsNotAFileIsRefusedWithoutBeingOpened) {
  struct Case {
    const char* what;
    std::string path;
    std::function<int(const char*)> make;
  };
  const Case cases[] = {
      {"a pipe", Path("P.VLT11"), [](const char* p) { return ::mkfifo(p, 0666); }},
      {"a device", Path("N.VLT11"), [](const char* p) { return ::mknod(p, S_IFCHR | 0666, makedev(1, 3)); }},
  };
  for (const Case& c : cases) {
    if (c.make(c.path.c_str()) != 0) {
      std::string why = std::strerror(errno);
      GTEST_SKIP() << "cannot make " << c.what << ": " << why;
    }
    int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, c.path.c_str(), IN_OPEN), 0);
    std::optional<std::string> error = InChild([&] { return ReadSectionFile(c.path, 1).error; }, std::chrono::seconds(5));
    ASSERT_TRUE(error.has_value()) << c.what << ": the open did not return";
    EXPECT_EQ(*error, "ERRORE!! CAN NOT OPEN THE FILE " + c.path + " ; IT IS NOT A FILE") << c.what;
    alignas(inotify_event) char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << c.what << " was opened";
    ::close(watch);
  }
}

TEST_F(SectionFileTest, NeverReplacesWhatIsNotAFile) {
  // A pipe at the path stays a pipe.
  std::string fifo = Path("P.VLT11");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteSectionFile(fifo, "x").error, "ERRORE!! CAN NOT SAVE THE FILE " + fifo + " ; IT IS NOT A FILE");
  EXPECT_TRUE(fs::is_fifo(fifo));
  // A link is followed: the file it names is replaced and the link stays.
  std::string file = Path("real.VLT11"), link = Path("L.VLT11");
  Put(file, "old\r\n");
  fs::create_symlink(file, link);
  ASSERT_TRUE(WriteSectionFile(link, "new\r\n").ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Get(file), "new\r\n");
}

// A link whose file is missing is followed as one whose file is there: the
// file is created where the link points and the link stays. A loop of links
// is refused and left as it was.
TEST_F(SectionFileTest, ALinkIsFollowedEvenWhenItsFileIsMissing) {
  fs::create_directory(Path("sub"));
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it names
    std::string file;                                        // the file the save writes
  };
  const Case cases[] = {
      {"to a missing file", {{"L1.VLT11", Path("new1.VLT11")}}, Path("new1.VLT11")},
      {"relative, into a folder", {{"L2.VLT11", "sub/new2.VLT11"}}, Path("sub/new2.VLT11")},
      {"a link to a link", {{"L3.VLT11", "M3"}, {"M3", "sub/../new3.VLT11"}}, Path("new3.VLT11")},
  };
  for (const Case& c : cases) {
    for (const auto& [link, to] : c.links) fs::create_symlink(to, Path(link));
    std::string path = Path(c.links.front().first);
    ASSERT_FALSE(SectionFileExists(path)) << c.what;
    FileOutcome w = WriteSectionFile(path, "NEW\r\n");
    ASSERT_TRUE(w.ok()) << c.what << ": " << w.error;
    for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(Path(link.first))) << c.what;
    EXPECT_EQ(Get(c.file), "NEW\r\n") << c.what;
    EXPECT_EQ(ReadSectionFile(path, 1).lines, std::vector<std::string>{"NEW"}) << c.what;
  }
  const std::vector<std::pair<std::string, std::string>> loops[] = {
      {{"self.VLT11", "self.VLT11"}},
      {{"a.VLT11", "b.VLT11"}, {"b.VLT11", "a.VLT11"}},
  };
  for (const auto& loop : loops) {
    for (const auto& [link, to] : loop) fs::create_symlink(to, Path(link));
    std::string path = Path(loop.front().first);
    EXPECT_EQ(WriteSectionFile(path, "NEW\r\n").error,
              "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; TOO MANY LEVELS OF SYMBOLIC LINKS");
    for (const auto& [link, to] : loop) {
      EXPECT_TRUE(fs::is_symlink(Path(link)));
      EXPECT_EQ(fs::read_symlink(Path(link)), to);
    }
  }
}

// The temporary file's name is no longer than the final one: every name the
// folder takes can be saved, and nothing is left beside it.
TEST_F(SectionFileTest, EveryNameTheSystemTakesCanBeSaved) {
  const long nameMax = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(nameMax, 8);
  const std::size_t longest = static_cast<std::size_t>(nameMax);
  for (std::size_t length : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{8}, longest - 7, longest}) {
    std::string name = length > 6 ? std::string(length - 6, 'N') + ".VLT11" : std::string(length, 'N');
    std::string path = Path(name);
    for (const char* bytes : {"FIRST\r\n", "SECOND\r\n"}) {  // a new file, then a replaced one
      FileOutcome w = WriteSectionFile(path, bytes);
      ASSERT_TRUE(w.ok()) << length << ": " << w.error;
      EXPECT_EQ(Get(path), bytes) << length;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << length;
    fs::remove(path);
  }
  std::string tooLong = Path(std::string(longest + 1 - 6, 'N') + ".VLT11");
  EXPECT_EQ(WriteSectionFile(tooLong, "x").error, "ERRORE!! CAN NOT SAVE THE FILE " + tooLong + " ; FILE NAME TOO LONG");
}

// Root saving over another user's file gives the new file that user and
// group back (and the mode), so that its user can still write it.
TEST_F(SectionFileTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a process that may give files to other users (root)";
  std::string path = Path("A.VLT11");
  Put(path, "old\r\n");
  if (::chown(path.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give a file to another user: " << std::strerror(errno);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteSectionFile(path, "new\r\n").ok());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Get(path), "new\r\n");
}

// A user who may write the folder but not the file (another user's 0644
// file) is refused, as the file system refuses to open it for writing; the
// same user still replaces a file of their own there.
TEST_F(SectionFileTest, AFileTheUserMayNotWriteIsNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a process that may act as another user (root)";
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  std::string theirs = Path("THEIRS.VLT11"), own = Path("OWN.VLT11");
  Put(theirs, "old\r\n");
  ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);
  Put(own, "old\r\n");
  if (::chown(own.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give a file to another user: " << std::strerror(errno);
  std::optional<std::string> result = InChild([&] {
    std::string why = BecomeNobody();
    if (!why.empty()) return "SKIP " + why;
    return WriteSectionFile(theirs, "new\r\n").error + "|" + WriteSectionFile(own, "new\r\n").error;
  });
  ASSERT_TRUE(result.has_value());
  if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
  EXPECT_EQ(*result, "ERRORE!! CAN NOT SAVE THE FILE " + theirs + " ; PERMISSION DENIED|");
  EXPECT_EQ(Get(theirs), "old\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(Get(own), "new\r\n");
}

// A link planted in a shared sticky folder (as the system's temporary
// folder) by another user would send the save onto any file of the user's:
// there a link is followed only when it is the saving user's or the folder
// owner's, whatever the system's own setting. Elsewhere links are followed
// as before.
TEST_F(SectionFileTest, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a process that may act as other users (root)";
  constexpr uid_t kRoot = 0, kOther = 1, kNobody = 65534;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  fs::create_directory(Path("shared"));
  ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
  // The files the links name: root's, and nobody's in a folder of nobody's.
  fs::create_directory(Path("own"));
  if (::chown(Path("own").c_str(), kNobody, kNobody) != 0)
    GTEST_SKIP() << "cannot give a folder to another user: " << std::strerror(errno);
  const std::string rootFile = Path("ROOT.VLT11"), nobodyFile = Path("own/NOBODY.VLT11");
  struct Case {
    const char* what;
    uid_t saver, linkOwner;
    std::string file;
    bool followed;
  };
  const Case cases[] = {
      {"root, through nobody's link", kRoot, kNobody, rootFile, false},
      {"nobody, through another user's link", kNobody, kOther, nobodyFile, false},
      {"nobody, through a link of their own", kNobody, kNobody, nobodyFile, true},
      {"nobody, through the folder owner's link", kNobody, kRoot, nobodyFile, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    Put(c.file, "old\r\n");
    ASSERT_EQ(::chown(c.file.c_str(), c.saver, c.saver), 0);
    const std::string link = Path("shared/L" + std::to_string(++n) + ".VLT11");
    fs::create_symlink(c.file, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    std::optional<std::string> result = InChild([&] {
      std::string why = c.saver == kRoot ? "" : BecomeNobody();
      if (!why.empty()) return "SKIP " + why;
      return WriteSectionFile(link, "new\r\n").error;
    });
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, c.followed ? "" : "ERRORE!! CAN NOT SAVE THE FILE " + link + " ; PERMISSION DENIED") << c.what;
    EXPECT_EQ(Get(c.file), c.followed ? "new\r\n" : "old\r\n") << c.what;
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
  }
}


// Whatever a save writes, an open reads back: a save whose file would be
// larger than an open takes (two boxes of 600,000 characters, one full box,
// a few characters added to a file just under the limit) is refused, writes
// nothing and keeps the old file.
TEST_F(SectionFileTest, ASaveNeverWritesAFileLargerThanAnOpenTakes) {
  const std::string path = Path("A.VLT11");
  auto twoBoxes = [] {
    std::string bytes;
    EXPECT_TRUE(EncodeSectionFile({std::string(600000, 'A'), std::string(600000, 'B')}, {"L1", "L2"}, &bytes).ok());
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool saved;
  };
  const Case cases[] = {
      {"two boxes of 600,000 characters", twoBoxes(), false},
      {"one full box and its line end", std::string(kMaxSectionFileBytes, 'A') + "\r\n", false},
      {"one byte over", std::string(kMaxSectionFileBytes - 2, 'A') + "A\r\n", false},
      {"the largest file that opens", std::string(kMaxSectionFileBytes - 2, 'A') + "\r\n", true},
  };
  for (bool replacing : {false, true}) {
    for (const Case& c : cases) {
      fs::remove(path);
      if (replacing) Put(path, "old\r\n");
      FileOutcome w = WriteSectionFile(path, c.bytes);
      if (c.saved) {
        ASSERT_TRUE(w.ok()) << c.what << ": " << w.error;
        FileOutcome r = ReadSectionFile(path, 1);
        EXPECT_TRUE(r.ok()) << c.what << ": " << r.error;
        EXPECT_TRUE(Get(path) == c.bytes) << c.what;
        continue;
      }
      EXPECT_EQ(w.error, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; IT WOULD BE LARGER THAN 1 MB") << c.what;
      EXPECT_EQ(Names(dir_), replacing ? std::vector<std::string>{"A.VLT11"} : std::vector<std::string>{}) << c.what;
      if (replacing) {
        EXPECT_TRUE(Get(path) == "old\r\n") << c.what;
      }
    }
  }
}

// A file's POSIX access list as the system stores it: version 2, then each
// entry's tag, permissions and id, little-endian.
std::string AccessList(const std::vector<std::array<std::uint32_t, 3>>& entries) {
  constexpr std::uint32_t kNoId = 0xFFFFFFFF;
  std::string bytes;
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(2, 4);
  for (const auto& [tag, perm, id] : entries) {
    put(tag, 2);
    put(perm, 2);
    put(id == 0 ? kNoId : id, 4);
  }
  return bytes;
}
// The tags of its entries: the owner, a named user, the owning group, a
// named group, the mask and the others. A zero id is none.
enum : std::uint32_t { kOwner = 0x01, kUser = 0x02, kGroup = 0x04, kNamedGroup = 0x08, kMask = 0x10, kOthers = 0x20 };
constexpr const char* kAccessAttribute = "system.posix_acl_access";
constexpr const char* kDefaultAttribute = "system.posix_acl_default";

// An extended attribute of a file; nullopt when it has none of that name.
std::optional<std::string> Attribute(const std::string& path, const char* name) {
  char value[4096];
  ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
  if (n < 0) return std::nullopt;
  return std::string(value, static_cast<std::size_t>(n));
}

// The inode at a path: a file written into keeps it, a file replaced by a
// rename gets a new one.
ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A file 0640 whose access list gives user 1235 rw and group 1241 r (the
// mask, the mode's group bits, is r): a save that kept only the mode would
// give the owning group what the mask allows and shut 1235 and 1241 out. The
// new file gets the old one's access list and other attributes; where the
// list cannot be set, the file is written into and keeps it. A file without
// a list in a folder
// whose default list names other users gets no list: a user removed from the
// file could otherwise read it again.
TEST_F(SectionFileTest, AReplacedFileKeepsItsAccessListAndNeverOpensWider) {
  const std::string acl = AccessList({{kOwner, 6, 0}, {kUser, 6, 1235}, {kGroup, 4, 0}, {kNamedGroup, 4, 1241},
                                      {kMask, 4, 0}, {kOthers, 0, 0}});
  const std::string path = Path("A.VLT11");
  Put(path, "old\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  if (::setxattr(path.c_str(), kAccessAttribute, acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no access lists here: " << std::strerror(errno);
  const bool userAttributes = ::setxattr(path.c_str(), "user.veltra", "kept", 4, 0) == 0;
  auto mode = [](const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
  };
  ASSERT_EQ(mode(path), 0640u);

  // Where no new file can be given the list, the new content is written
  // into the file itself, which keeps its list, mode and inode.
  const ino_t inode = Inode(path);
  std::optional<std::string> written = SaveWhereCallsFail(path, "written\r\n", {__NR_fsetxattr}, EOPNOTSUPP);
  ASSERT_TRUE(written.has_value());
  if (written->rfind("SKIP ", 0) != 0) {
    EXPECT_EQ(*written, "");
    EXPECT_EQ(Get(path), "written\r\n");
    EXPECT_EQ(Attribute(path, kAccessAttribute), acl);
    EXPECT_EQ(mode(path), 0640u);
    EXPECT_EQ(Inode(path), inode);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"});
  }

  ASSERT_TRUE(WriteSectionFile(path, "new\r\n").ok());
  EXPECT_EQ(Get(path), "new\r\n");
  EXPECT_EQ(Attribute(path, kAccessAttribute), acl);
  EXPECT_EQ(mode(path), 0640u);
  if (userAttributes) {
    EXPECT_EQ(Attribute(path, "user.veltra"), "kept");
  }

  // A folder whose default list gives 1235 rw; the file in it has had its
  // own list removed (setfacl -b).
  fs::create_directory(Path("listed"));
  const std::string inherited =
      AccessList({{kOwner, 7, 0}, {kUser, 6, 1235}, {kGroup, 4, 0}, {kMask, 6, 0}, {kOthers, 0, 0}});
  const std::string listedFolder = Path("listed");
  ASSERT_EQ(::setxattr(listedFolder.c_str(), kDefaultAttribute, inherited.data(), inherited.size(), 0), 0)
      << std::strerror(errno);
  const std::string removed = Path("listed/B.VLT11");
  Put(removed, "old\r\n");
  ASSERT_EQ(::removexattr(removed.c_str(), kAccessAttribute), 0);
  ASSERT_EQ(::chmod(removed.c_str(), 0640), 0);
  ASSERT_TRUE(WriteSectionFile(removed, "new\r\n").ok());
  EXPECT_EQ(Get(removed), "new\r\n");
  EXPECT_EQ(Attribute(removed, kAccessAttribute), std::nullopt) << "the folder's list reached the file";
  EXPECT_EQ(mode(removed), 0640u);
  // A new file there gets the folder's list, as any new file does.
  ASSERT_TRUE(WriteSectionFile(Path("listed/C.VLT11"), "new\r\n").ok());
  EXPECT_NE(Attribute(Path("listed/C.VLT11"), kAccessAttribute), std::nullopt);
}

// A save of a file without an access list removes a list only where the new
// file has one (taken from its folder): a file system whose attributes are
// read-only refuses every removal, even of what is not there. Played by a
// removal that always fails: the file is replaced where the new file has no
// list, and written into (keeping no list) where the folder's list would
// otherwise reach it.
TEST_F(SectionFileTest, AnAccessListIsRemovedOnlyWhereTheNewFileHasOne) {
  const std::string inherited =
      AccessList({{kOwner, 7, 0}, {kUser, 6, 1235}, {kGroup, 4, 0}, {kMask, 6, 0}, {kOthers, 0, 0}});
  fs::create_directory(Path("listed"));
  const std::string listedFolder = Path("listed");
  const bool lists = ::setxattr(listedFolder.c_str(), kDefaultAttribute, inherited.data(), inherited.size(), 0) == 0;
  struct Case {
    const char* what;
    std::string path;
    bool writtenInto;
  };
  const Case cases[] = {
      {"a folder without a default list", Path("A.VLT11"), false},
      {"a folder whose default list names another user", Path("listed/B.VLT11"), true},
  };
  for (const Case& c : cases) {
    if (c.writtenInto && !lists) continue;  // no access lists here
    Put(c.path, "old\r\n");
    ::removexattr(c.path.c_str(), kAccessAttribute);
    const ino_t inode = Inode(c.path);
    std::optional<std::string> result =
        SaveWhereCallsFail(c.path, "new\r\n", {__NR_fremovexattr, __NR_removexattr, __NR_lremovexattr}, EACCES);
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, "") << c.what;
    EXPECT_EQ(Get(c.path), "new\r\n") << c.what;
    EXPECT_EQ(Attribute(c.path, kAccessAttribute), std::nullopt) << c.what;
    EXPECT_EQ(Inode(c.path) == inode, c.writtenInto) << c.what;
    EXPECT_EQ(Names(Path("listed")), c.writtenInto ? std::vector<std::string>{"B.VLT11"} : std::vector<std::string>{})
        << c.what;
  }
}

// A new file takes its folder's default list, which can fill the room the
// file system has for its attributes (a list naming 40 users and a
// 3,900-byte attribute on ext4 with 4 KiB blocks): the list is removed
// first, and the old file's attribute fits. Where the new file still will
// not take an attribute, whatever the reason (no room, a kind the file
// system does not take, one the process may not set, attributes that are
// read-only), the new content is written into the file, which keeps it.
TEST_F(SectionFileTest, EveryAttributeOfAReplacedFileIsKept) {
  const std::string note(3900, 'n');
  // A folder whose default list names 40 users, with a file that has none.
  std::vector<std::array<std::uint32_t, 3>> entries = {{kOwner, 7, 0}};
  for (std::uint32_t user = 2001; user <= 2040; ++user) entries.push_back({kUser, 6, user});
  entries.insert(entries.end(), {{kGroup, 5, 0}, {kMask, 7, 0}, {kOthers, 0, 0}});
  const std::string inherited = AccessList(entries);
  const std::string folder = Path("listed");
  fs::create_directory(folder);
  if (::setxattr(folder.c_str(), kDefaultAttribute, inherited.data(), inherited.size(), 0) != 0)
    GTEST_SKIP() << "no access lists here: " << std::strerror(errno);
  const std::string path = folder + "/A.VLT11";
  Put(path, "old\r\n");
  ASSERT_EQ(::removexattr(path.c_str(), kAccessAttribute), 0);
  if (::setxattr(path.c_str(), "user.note", note.data(), note.size(), 0) != 0)
    GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
  FileOutcome saved = WriteSectionFile(path, "new\r\n");
  EXPECT_TRUE(saved.ok()) << saved.error;
  EXPECT_EQ(Get(path), "new\r\n");
  EXPECT_TRUE(Attribute(path, "user.note") == note) << "the attribute was lost";
  EXPECT_EQ(Attribute(path, kAccessAttribute), std::nullopt);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"A.VLT11"});

  // Played by a file system that takes no attribute, and by one that lets
  // the process set none: the file is written into, and keeps it.
  struct Case {
    const char* what;
    int error;
  };
  const Case cases[] = {
      {"no room for it", ENOSPC},
      {"not of a kind the file system takes", EOPNOTSUPP},
      {"one the process may not set", EPERM},
      {"attributes that are read-only", EACCES},
  };
  const std::string plain = Path("B.VLT11");
  for (const Case& c : cases) {
    Put(plain, "old\r\n");
    ASSERT_EQ(::setxattr(plain.c_str(), "user.note", "kept", 4, 0), 0);
    const ino_t inode = Inode(plain);
    std::optional<std::string> result = SaveWhereCallsFail(plain, "new\r\n", {__NR_fsetxattr}, c.error);
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, "") << c.what;
    EXPECT_EQ(Get(plain), "new\r\n") << c.what;
    EXPECT_EQ(Attribute(plain, "user.note"), "kept") << c.what;
    EXPECT_EQ(Inode(plain), inode) << c.what;
  }
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"B.VLT11", "listed"}));

  // A file whose only attribute is the list every new file of its folder
  // gets: the new file holds it already, with the same value, and replaces
  // the file by a rename even where the list cannot be set again.
  const std::string same = folder + "/C.VLT11";
  int probe = ::open(same.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(probe, 0);
  ASSERT_EQ(::write(probe, "old\r\n", 5), 5);
  ::close(probe);
  const std::optional<std::string> list = Attribute(same, kAccessAttribute);
  ASSERT_NE(list, std::nullopt);
  const ino_t inode = Inode(same);
  std::optional<std::string> result = SaveWhereCallsFail(same, "new\r\n", {__NR_fsetxattr}, EACCES);
  ASSERT_TRUE(result.has_value());
  if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
  EXPECT_EQ(*result, "");
  EXPECT_EQ(Get(same), "new\r\n");
  EXPECT_EQ(Attribute(same, kAccessAttribute), list);
  EXPECT_NE(Inode(same), inode) << "written into where a rename keeps everything";
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"A.VLT11", "C.VLT11"}));
}

// A colleague who may write the owner's file (named in its access list, or
// a member of its group) saves it without taking it over: a rename would
// give the file the colleague's owner and group, under which the list's
// owner and group entries would mean the colleague, the owner would be shut
// out and the colleague's group let in. The new content goes into the file
// itself, which keeps its owner, group, mode, list, attributes and inode.
TEST_F(SectionFileTest, AColleagueWhoMayWriteAFileSavesItWithoutTakingItOver) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a process that may act as other users (root)";
  constexpr uid_t kOwnerUser = 1234, kColleague = 1235;
  constexpr gid_t kTeam = 1240;
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const std::string listed = AccessList({{kOwner, 6, 0}, {kUser, 6, kColleague}, {kGroup, 4, 0}, {kMask, 6, 0},
                                         {kOthers, 0, 0}});
  const std::string path = Path("A.VLT11");
  const std::string oldBytes = "old content, longer than the new\r\n";
  struct stat before {};
  // The owner's file: 0640 with the colleague in its list, or 0660 of a
  // group the colleague is in (and the owner is not).
  auto make = [&](bool withList) {
    fs::remove(path);
    Put(path, oldBytes);
    EXPECT_EQ(::chown(path.c_str(), kOwnerUser, withList ? kOwnerUser : kTeam), 0);
    EXPECT_EQ(::chmod(path.c_str(), withList ? 0640 : 0660), 0);
    if (withList && ::setxattr(path.c_str(), kAccessAttribute, listed.data(), listed.size(), 0) != 0) return false;
    ::setxattr(path.c_str(), "user.veltra", "kept", 4, 0);
    EXPECT_EQ(::stat(path.c_str(), &before), 0);
    return true;
  };
  auto asColleague = [&](bool withList, std::initializer_list<long> failing = {}, int error = 0) {
    return InChild([&] {
      std::string why = BecomeUser(kColleague, kColleague, withList ? std::vector<gid_t>{} : std::vector<gid_t>{kTeam});
      if (why.empty() && failing.size() > 0)
        why = AtSystemCalls(failing, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error));
      if (!why.empty()) return "SKIP " + why;
      return WriteSectionFile(path, "new\r\n").error;
    });
  };
  for (bool withList : {true, false}) {
    const char* what = withList ? "named in the list" : "of the file's group";
    if (!make(withList)) continue;  // no access lists here
    const std::optional<std::string> list = Attribute(path, kAccessAttribute);
    const std::optional<std::string> attribute = Attribute(path, "user.veltra");
    std::optional<std::string> result = asColleague(withList);
    ASSERT_TRUE(result.has_value()) << what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, "") << what;
    EXPECT_EQ(Get(path), "new\r\n") << what;
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid) << what;
    EXPECT_EQ(after.st_gid, before.st_gid) << what;
    EXPECT_EQ(after.st_mode, before.st_mode) << what;
    EXPECT_EQ(after.st_ino, before.st_ino) << what;
    EXPECT_EQ(Attribute(path, kAccessAttribute), list) << what;
    EXPECT_EQ(Attribute(path, "user.veltra"), attribute) << what;
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"}) << what;
  }

  // A failure on the way: before the file is touched (no room for the new
  // content) the old file stays and nothing is left; once it may have
  // changed, the message names the complete copy left beside it.
  struct Case {
    const char* what;
    std::initializer_list<long> calls;
    int error;
    bool copyLeft;
  };
  const Case cases[] = {
      {"no room for the new content", {__NR_fallocate}, ENOSPC, false},
      {"the disk full while writing", {__NR_pwrite64}, ENOSPC, true},
      {"the file not cut to its length", {__NR_ftruncate}, EIO, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(make(false));
    std::optional<std::string> result = asColleague(false, c.calls, c.error);
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    const std::string reason = "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; " +
                               (c.error == EIO ? "INPUT/OUTPUT ERROR" : "NO SPACE LEFT ON DEVICE");
    std::vector<std::string> names = Names(dir_);
    if (!c.copyLeft) {
      EXPECT_EQ(*result, reason) << c.what;
      EXPECT_EQ(Get(path), oldBytes) << c.what;
      EXPECT_EQ(names, std::vector<std::string>{"A.VLT11"}) << c.what;
      continue;
    }
    ASSERT_EQ(names.size(), 2u) << c.what << ": " << *result;
    const std::string copy = names[0] == "A.VLT11" ? names[1] : names[0];
    EXPECT_EQ(*result, reason + " ; A COPY IS LEFT AS " + Path(copy)) << c.what;
    EXPECT_EQ(Get(Path(copy)), "new\r\n") << c.what;
    fs::remove(Path(copy));
  }

  // A save needs a new file beside the old one (the copy): in the owner's
  // own folder, which the colleague may not write, it is refused and says
  // why, as the file itself may be written.
  const std::string own = Path("own"), inOwn = Path("own/A.VLT11");
  fs::create_directory(own);
  ASSERT_EQ(::chown(own.c_str(), kOwnerUser, kOwnerUser), 0);
  ASSERT_EQ(::chmod(own.c_str(), 0755), 0);
  Put(inOwn, "old\r\n");
  ASSERT_EQ(::chown(inOwn.c_str(), kOwnerUser, kOwnerUser), 0);
  ASSERT_EQ(::chmod(inOwn.c_str(), 0666), 0);
  std::optional<std::string> refused = InChild([&] {
    std::string why = BecomeUser(kColleague, kColleague);
    if (!why.empty()) return "SKIP " + why;
    return WriteSectionFile(inOwn, "new\r\n").error;
  });
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(*refused, "ERRORE!! CAN NOT SAVE THE FILE " + inOwn + " ; ITS FOLDER TAKES NO NEW FILE");
  EXPECT_EQ(Get(inOwn), "old\r\n");
  EXPECT_EQ(Names(own), std::vector<std::string>{"A.VLT11"});
}

// A drop box (a folder that may be written and entered but not listed, as
// mail and upload folders are) takes a save wherever it takes a plain
// create: a new file, the saver's own file again, and a file of another user
// that the saver may write (written into, as that file's owner keeps it).
TEST_F(SectionFileTest, ADropBoxFolderTakesASave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a process that may act as another user (root)";
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  for (const auto& [folder, mode] : {std::pair{"box1733", 01733}, std::pair{"box0733", 0733}}) {
    const std::string box = Path(folder);
    fs::create_directory(box);
    ASSERT_EQ(::chmod(box.c_str(), static_cast<mode_t>(mode)), 0);
    const std::string own = box + "/N.VLT11", theirs = box + "/R.VLT11";
    Put(theirs, "old\r\n");
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    std::optional<std::string> result = InChild([&] {
      std::string why = BecomeNobody();
      if (!why.empty()) return "SKIP " + why;
      std::string saves = WriteSectionFile(own, "first\r\n").error + "|";
      saves += WriteSectionFile(own, "second\r\n").error + "|";
      return saves + WriteSectionFile(theirs, "new\r\n").error;
    });
    ASSERT_TRUE(result.has_value()) << folder;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, "||") << folder;
    EXPECT_EQ(Get(own), "second\r\n") << folder;
    EXPECT_EQ(Get(theirs), "new\r\n") << folder;
    struct stat st {};
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << folder;
    EXPECT_EQ(Names(box), (std::vector<std::string>{"N.VLT11", "R.VLT11"})) << folder;
  }
}

// A link that stands for a folder of the path in a shared sticky folder is
// under the same rule as a link that stands for the file: followed only when
// it is the saving user's or the folder owner's. The owner of st/proj
// renames it away and plants st/proj as a link to the user's private folder:
// a save (or an open) of st/proj/report.VLT11 must not reach the user's own
// report.VLT11 there.
TEST_F(SectionFileTest, AnotherUsersLinkOnTheWayThroughASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a process that may act as other users (root)";
  constexpr uid_t kRoot = 0, kOther = 1, kNobody = 65534;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  fs::create_directory(Path("st"));
  ASSERT_EQ(::chmod(Path("st").c_str(), 01777), 0);
  // The users' private folders, each with a report of theirs.
  for (const auto& [folder, user] : {std::pair{"nobody", kNobody}, std::pair{"root", kRoot}}) {
    fs::create_directory(Path(folder));
    if (::chown(Path(folder).c_str(), user, user) != 0)
      GTEST_SKIP() << "cannot give a folder to another user: " << std::strerror(errno);
    ASSERT_EQ(::chmod(Path(folder).c_str(), 0700), 0);
  }
  struct Case {
    const char* what;
    uid_t saver, linkOwner;
    const char* folder;  // where the link leads
    bool followed;
  };
  const Case cases[] = {
      {"nobody, through another user's link", kNobody, kOther, "nobody", false},
      {"root, through nobody's link", kRoot, kNobody, "root", false},
      {"nobody, through a link of their own", kNobody, kNobody, "nobody", true},
      {"nobody, through the folder owner's link", kNobody, kRoot, "nobody", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string report = Path(std::string(c.folder) + "/report.VLT11");
    Put(report, "old\r\n");
    ASSERT_EQ(::chown(report.c_str(), c.saver, c.saver), 0);
    const std::string project = Path("st/proj" + std::to_string(++n));
    fs::create_symlink(Path(c.folder), project);
    ASSERT_EQ(::lchown(project.c_str(), c.linkOwner, c.linkOwner), 0);
    const std::string path = project + "/report.VLT11";
    std::optional<std::string> result = InChild([&] {
      std::string why = c.saver == kRoot ? "" : BecomeNobody();
      if (!why.empty()) return "SKIP " + why;
      std::string opened = ReadSectionFile(path, 1).error;
      return opened + "|" + WriteSectionFile(path, "new\r\n").error;
    });
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, c.followed ? "|"
                                  : "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; PERMISSION DENIED|" +
                                        "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; PERMISSION DENIED")
        << c.what;
    EXPECT_EQ(Get(report), c.followed ? "new\r\n" : "old\r\n") << c.what;
    EXPECT_TRUE(fs::is_symlink(project)) << c.what;
  }
}

// A new file gets its name only once it is complete, and directly: no
// temporary name, so a kill at any moment leaves nothing beside it. Stopped
// where a temporary would be renamed, the save of a new file has nothing to
// rename; killed at random, it leaves the whole file or nothing.
TEST_F(SectionFileTest, ANewFileKilledAtAnyMomentLeavesNothingBesideIt) {
  const std::string path = Path("A.VLT11");
  const std::string bytes = std::string(100000, 'x') + "\r\n";
  std::optional<std::string> result = InChild([&] {
    std::string why = AtSystemCalls(kRenames, SECCOMP_RET_KILL_PROCESS);
    if (!why.empty()) return "SKIP " + why;
    return "SAVED " + WriteSectionFile(path, bytes).error;
  });
  ASSERT_TRUE(result.has_value());
  if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
  EXPECT_EQ(*result, "SAVED ") << "the save of a new file renamed a temporary";
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"});

  // A child saving new files one after another, killed after a random
  // wait: each name in the folder is one of its files, whole.
  std::mt19937 random(12345);
  int saved = 0;
  for (int kill = 0; kill < 100; ++kill) {
    for (const std::string& name : Names(dir_)) fs::remove(Path(name));
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      ::close(started[0]);
      // A first save in a new process is slower than the rest.
      WriteSectionFile(Path("W.VLT11"), bytes);
      ::unlink(Path("W.VLT11").c_str());
      if (::write(started[1], "S", 1) != 1) ::_exit(1);
      for (int n = 0;; ++n) WriteSectionFile(Path("N" + std::to_string(n) + ".VLT11"), bytes);
    }
    // The wait starts when the child saves, however long it took to start.
    ::close(started[1]);
    char go;
    ASSERT_EQ(::read(started[0], &go, 1), 1);
    ::close(started[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    for (const std::string& name : Names(dir_)) {
      ASSERT_TRUE(name.size() > 7 && name[0] == 'N' && name.substr(name.size() - 6) == ".VLT11")
          << name << " left after " << kill << " kills";
      ASSERT_TRUE(Get(Path(name)) == bytes) << name << " torn after " << kill << " kills";
      ++saved;
    }
  }
  EXPECT_GT(saved, 0) << "no save was ever complete when killed";
}

// Where a temporary file cannot be removed after a failed rename, the
// message names it: nothing is left without a word.
TEST_F(SectionFileTest, ACopyThatCannotBeRemovedIsNamed) {
  const std::string path = Path("A.VLT11");
  Put(path, "old\r\n");
  std::optional<std::string> result = InChild([&] {
    std::string why = AtSystemCalls(kRenamesAndRemovals, SECCOMP_RET_ERRNO | EPERM);
    if (!why.empty()) return "SKIP " + why;
    return WriteSectionFile(path, "new\r\n").error;
  });
  ASSERT_TRUE(result.has_value());
  if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
  EXPECT_EQ(Get(path), "old\r\n");
  std::vector<std::string> names = Names(dir_);
  ASSERT_EQ(names.size(), 2u) << *result;
  const std::string left = names[0] == "A.VLT11" ? names[1] : names[0];
  EXPECT_EQ(*result, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; OPERATION NOT PERMITTED ; A COPY IS LEFT AS " +
                         Path(left));
  EXPECT_EQ(Get(Path(left)), "new\r\n");
}

// In a folder where names can only be added (append-only), a new file is
// saved (linked straight to its name); a replace, which would have to take
// a name away, is refused before anything is written.
TEST_F(SectionFileTest, AnAppendOnlyFolderTakesANewFileAndLeavesNothing) {
  const std::string folder = Path("ao");
  fs::create_directory(folder);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
    ::close(fd);
    GTEST_SKIP() << "no file flags here";
  }
  int appendOnly = flags | FS_APPEND_FL;
  if (::ioctl(fd, FS_IOC_SETFLAGS, &appendOnly) != 0) {
    std::string why = std::strerror(errno);
    ::close(fd);
    GTEST_SKIP() << "cannot make a folder append-only: " << why;
  }
  const std::string path = folder + "/N.VLT11";
  FileOutcome created = WriteSectionFile(path, "first\r\n");
  FileOutcome replaced = WriteSectionFile(path, "second\r\n");
  std::vector<std::string> names = Names(folder);
  ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  ::close(fd);
  EXPECT_TRUE(created.ok()) << created.error;
  EXPECT_EQ(replaced.error, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; OPERATION NOT PERMITTED");
  EXPECT_EQ(names, std::vector<std::string>{"N.VLT11"});
  EXPECT_EQ(Get(path), "first\r\n");
}

// Another program saving the same file replaces it by a rename, over and
// over: every open meanwhile reads one whole file, never a refusal.
TEST_F(SectionFileTest, AnOpenDuringAnotherProgramsSaveReadsAWholeFile) {
  const std::string path = Path("A.VLT11");
  const std::string first = "FIRST\r\n" + std::string(2000, '1') + "\r\n";
  const std::string second = "SECOND\r\n" + std::string(3000, '2') + "\r\n";
  Put(path, first);
  pid_t saver = ::fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    for (int i = 0; i < 100000; ++i) WriteSectionFile(path, i % 2 ? first : second);
    ::_exit(0);
  }
  int opens = 0, refused = 0;
  std::string refusal;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < until) {
    FileOutcome r = ReadSectionFile(path, 2);
    ++opens;
    if (!r.ok()) {
      ++refused;
      refusal = r.error;
      continue;
    }
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_TRUE(r.lines[0] == "FIRST" ? r.lines[1] == std::string(2000, '1') : r.lines[1] == std::string(3000, '2'))
        << r.lines[0];
  }
  ::kill(saver, SIGKILL);
  ::waitpid(saver, nullptr, 0);
  EXPECT_EQ(refused, 0) << "of " << opens << " opens: " << refusal;
}

// Makes the saves of a file that holds the attribute user.note write into
// the file, as a colleague's save does: no new file takes the attribute
// (read-only attributes, played by fsetxattr failing). Empty, or why not.
std::string WriteIntoFilesWithAttributes() {
  return AtSystemCalls({__NR_fsetxattr}, SECCOMP_RET_ERRNO | EACCES);
}

// The fields of a text, split at each "|".
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

// Holds the file as another program's save does while it changes it: an
// exclusive lock on the whole file, through a descriptor of its own. The
// descriptor, or -1 with errno set.
int HoldAsAnotherSave(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;  // the whole file
  if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

// Lets go of such a hold.
void LetGo(int fd) {
  struct flock lock {};
  lock.l_type = F_UNLCK;
  lock.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &lock);
}

// Whether a watched call is the save taking its hold on the file at path
// (an exclusive lock, through a descriptor of the file the name holds).
bool TakesTheSavesHold(const seccomp_data& call, const std::string& path) {
  return call.args[1] == F_OFD_SETLK && DescriptorPath(call.args[0]) == path &&
         reinterpret_cast<const struct flock*>(call.args[2])->l_type == F_WRLCK;
}

// Milliseconds since start.
long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Another program's save holds the file (an exclusive lock on the whole
// file, as every save of the suite takes while it changes it): a save, a
// rename or one written into the file, waits for it a short time, then
// refuses with the file untouched and nothing left beside it; an open does
// the same. Once the other save lets go, both go through.
TEST_F(SectionFileTest, ASaveAndAnOpenWaitForAnotherProgramsSaveAShortTimeAtMost) {
  const std::string path = Path("A.VLT11");
  struct Case {
    const char* what;
    bool writtenInto;
  };
  const Case cases[] = {{"a save that renames", false}, {"a save written into the file", true}};
  for (const Case& c : cases) {
    Put(path, "old\r\n");
    if (c.writtenInto && ::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0) {
      GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
    }
    const int other = HoldAsAnotherSave(path);
    ASSERT_GE(other, 0) << std::strerror(errno);
    auto saveAndOpen = [&] {
      return InChild([&] {
        std::string why = c.writtenInto ? WriteIntoFilesWithAttributes() : "";
        if (!why.empty()) return "SKIP " + why;
        auto start = std::chrono::steady_clock::now();
        std::string saved = WriteSectionFile(path, "new\r\n").error;
        const long long saving = MillisecondsSince(start);
        start = std::chrono::steady_clock::now();
        FileOutcome opened = ReadSectionFile(path, 1);
        const long long opening = MillisecondsSince(start);
        return saved + "|" + std::to_string(saving) + "|" + opened.error + "|" + std::to_string(opening) + "|" +
               (opened.lines.empty() ? "" : opened.lines[0]);
      });
    };
    std::optional<std::string> held = saveAndOpen();
    ASSERT_TRUE(held.has_value()) << c.what << ": a save or an open waited for good";
    if (held->rfind("SKIP ", 0) == 0) GTEST_SKIP() << held->substr(5);
    std::vector<std::string> parts = Fields(*held);
    ASSERT_EQ(parts.size(), 5u) << *held;
    EXPECT_EQ(parts[0], "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; IT IS BEING SAVED BY ANOTHER PROGRAM") << c.what;
    EXPECT_GE(std::stoll(parts[1]), 1500) << c.what << ": the save gave up without waiting";
    EXPECT_LT(std::stoll(parts[1]), 6000) << c.what;
    EXPECT_EQ(parts[2], "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; IT IS BEING SAVED BY ANOTHER PROGRAM") << c.what;
    EXPECT_GE(std::stoll(parts[3]), 1500) << c.what << ": the open gave up without waiting";
    EXPECT_LT(std::stoll(parts[3]), 6000) << c.what;
    EXPECT_EQ(Get(path), "old\r\n") << c.what;
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"}) << c.what;

    ::close(other);
    std::optional<std::string> free = saveAndOpen();
    ASSERT_TRUE(free.has_value()) << c.what;
    parts = Fields(*free);
    ASSERT_EQ(parts.size(), 5u) << *free;
    EXPECT_EQ(parts[0], "") << c.what;
    EXPECT_EQ(parts[2], "") << c.what;
    EXPECT_EQ(parts[4], "new") << c.what;
    EXPECT_EQ(Get(path), "new\r\n") << c.what;
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"}) << c.what;
    if (c.writtenInto) {
      EXPECT_EQ(Attribute(path, "user.note"), "kept");
    }
    fs::remove(path);
  }
}

// A program that writes the file in place without any lock (as a save
// written into the file would, from its start, then cut to its length)
// while an open reads it: the open reads it again and gives one whole
// version, never the start of one and the rest of another. A file written
// at every read is refused. The 1,500-line file is read in several reads;
// the writer writes whenever one starts past the file's start.
TEST_F(SectionFileTest, AnOpenNeverReadsHalfOfAFileWrittenMeanwhile) {
  const std::string path = Path("A.VLT11");
  std::vector<std::string> oldLines, newLines;
  std::string oldBytes, newBytes;
  for (int i = 0; i < 1500; ++i) {
    oldLines.push_back("OLD LINE " + std::to_string(i) + std::string(50, 'o'));
    oldBytes += oldLines.back() + "\r\n";
  }
  for (int i = 0; i < 40; ++i) {
    newLines.push_back("NEW LINE " + std::to_string(i));
    newBytes += newLines.back() + "\r\n";
  }
  struct Case {
    const char* what;
    int writes;  // how many times the writer writes, at most
  };
  const Case cases[] = {{"written once during the read", 1}, {"written during every read", 1000}};
  for (const Case& c : cases) {
    Put(path, oldBytes);
    int writes = 0;
    auto write = [&](const seccomp_data& call) {
      if (writes == c.writes || DescriptorPath(call.args[0]) != path) return;
      if (::lseek(static_cast<int>(call.args[0]), 0, SEEK_CUR) <= 0) return;
      const std::string& bytes = writes % 2 == 0 ? newBytes : oldBytes;
      ++writes;
      int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) return;
      [[maybe_unused]] ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), 0);
      [[maybe_unused]] int cut = ::ftruncate(fd, static_cast<off_t>(bytes.size()));
      ::close(fd);
    };
    std::optional<std::string> result = Watching({__NR_read}, write, [&] {
      FileOutcome read = ReadSectionFile(path, 1);
      if (!read.ok()) return read.error;
      if (read.lines == oldLines) return std::string("OLD");
      if (read.lines == newLines) return std::string("NEW");
      return "A MIX OF " + std::to_string(read.lines.size()) + " LINES, THE LAST " + read.lines.back();
    });
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    EXPECT_EQ(*result, c.writes == 1 ? "NEW" : "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; IT KEEPS CHANGING WHILE IT IS READ")
        << c.what;
  }
}

// A save written into the file keeps a complete copy beside it until the
// file holds it all: that copy's name reaches the disk (its folder flushed,
// or in a drop box its whole file system) before the first byte is written
// into the file, so that a power cut then leaves the copy. Seen in the order
// of the save's own system calls.
TEST_F(SectionFileTest, ASaveWrittenIntoTheFileFlushesTheCopysNameFirst) {
  struct Case {
    const char* what;
    const char* folder;
    mode_t mode;
    bool asNobody;  // a colleague's save into root's 0666 file; else the attribute makes it so
  };
  const Case cases[] = {
      {"a folder that may be read", "plain", 0755, false},
      {"a drop box", "box", 0733, true},
  };
  for (const Case& c : cases) {
    if (c.asNobody && ::geteuid() != 0) continue;  // needs a process that may act as another user
    const std::string folder = Path(c.folder), path = folder + "/A.VLT11";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    Put(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    if (!c.asNobody && ::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0)
      GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
    std::vector<std::string> steps;  // what the save did, in order
    auto watch = [&](const seccomp_data& call) {
      auto name = [&](int at) { return std::string(reinterpret_cast<const char*>(call.args[at])); };
      const std::string fd = DescriptorPath(call.args[0]);
      if (call.nr == __NR_linkat && name(3).rfind(".", 0) == 0) steps.push_back("copy named");
      if (call.nr == __NR_openat && (call.args[2] & O_CREAT) != 0 && name(1).rfind(".", 0) == 0)
        steps.push_back("copy named");
      if ((call.nr == __NR_fsync && fd == folder) || call.nr == __NR_syncfs) steps.push_back("folder flushed");
      if (call.nr == __NR_pwrite64 && fd == path) steps.push_back("file written");
    };
    std::optional<std::string> result = Watching(
        {__NR_linkat, __NR_openat, __NR_fsync, __NR_syncfs, __NR_pwrite64}, watch,
        [&] {
          std::string saved = WriteSectionFile(path, "new\r\n").error;
          std::string order;
          for (const std::string& step : steps)
            if (order.empty() || order.substr(order.rfind('|') + 1) != step) order += "|" + step;
          return saved + order;
        },
        [&] { return c.asNobody ? BecomeNobody() : WriteIntoFilesWithAttributes(); });
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    // After the file is written, the copy is removed and the folder flushed
    // again.
    EXPECT_EQ(result->substr(0, result->find("|file written") + 13), "|copy named|folder flushed|file written")
        << c.what << ": " << *result;
    EXPECT_EQ(Get(path), "new\r\n") << c.what;
    EXPECT_EQ(Names(folder), std::vector<std::string>{"A.VLT11"}) << c.what;
  }
}

// Two saves written into one file meet: the second waits for the first,
// which replaces the file by a rename (as the owner's save does) and then
// lets go. The second then saves the file now at the name, never the one it
// waited for, which no name holds any more: its content is what the file
// holds.
TEST_F(SectionFileTest, ASaveLandsOnTheFileThatAnotherSaveItWaitedForPutInPlace) {
  const std::string path = Path("A.VLT11"), other = Path("O.VLT11");
  Put(path, "old\r\n");
  if (::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0)
    GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
  // The other save's hold on the file, shared with the child, which lets go
  // of it for the other save once it has replaced the file.
  const int held = HoldAsAnotherSave(path);
  ASSERT_GE(held, 0) << std::strerror(errno);
  bool replaced = false;
  auto otherSave = [&](const seccomp_data& call) {
    if (replaced || !TakesTheSavesHold(call, path)) return;
    Put(other, "other\r\n");
    ::rename(other.c_str(), path.c_str());
    LetGo(held);
    replaced = true;
  };
  std::optional<std::string> result = Watching(
      {__NR_fcntl}, otherSave,
      [&] {
        std::string saved = WriteSectionFile(path, "new\r\n").error;
        return saved + (replaced ? "" : "|the save never waited for the other");
      },
      WriteIntoFilesWithAttributes);
  ::close(held);
  ASSERT_TRUE(result.has_value());
  if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
  EXPECT_EQ(*result, "");
  EXPECT_EQ(Get(path), "new\r\n");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"});
}

// Other programs' saves keep replacing the file by a rename, each just as
// this save is about to hold the file: the save starts again on the file
// now at the name as often as that happens within its two-second wait, and
// lands on the file last put there with nothing beside it. One whose file
// is still being replaced when the wait is over refuses, no sooner, with
// the file as the last replacement left it. Each replacement carries an
// attribute of its own; a save written into the file keeps that file
// itself.
TEST_F(SectionFileTest, ASaveWhoseFileKeepsBeingReplacedTriesAgainForItsWholeWait) {
  const std::string path = Path("A.VLT11"), other = Path("O.VLT11");
  struct Case {
    const char* what;
    bool writtenInto;
    int replacements;  // at most; -1: for as long as the save goes on
  };
  const Case cases[] = {
      {"a save that renames, replaced five times", false, 5},
      {"a save written into the file, replaced five times", true, 5},
      {"a save that renames, replaced all the time", false, -1},
      {"a save written into the file, replaced all the time", true, -1},
  };
  for (const Case& c : cases) {
    Put(path, "old\r\n");
    if (::setxattr(path.c_str(), "user.note", "old", 3, 0) != 0)
      GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
    int replaced = 0;
    ino_t last = 0;
    auto otherSaves = [&](const seccomp_data& call) {
      if (replaced == c.replacements || !TakesTheSavesHold(call, path)) return;
      ++replaced;
      const std::string note = "replacement " + std::to_string(replaced);
      Put(other, "other " + std::to_string(replaced) + "\r\n");
      ::setxattr(other.c_str(), "user.note", note.data(), note.size(), 0);
      last = Inode(other);
      ::rename(other.c_str(), path.c_str());
    };
    std::optional<std::string> result = Watching(
        {__NR_fcntl}, otherSaves,
        [&] {
          const auto start = std::chrono::steady_clock::now();
          std::string saved = WriteSectionFile(path, "new\r\n").error;
          return saved + "|" + std::to_string(MillisecondsSince(start)) + "|" + std::to_string(replaced) + "|" +
                 std::to_string(last);
        },
        [&] { return c.writtenInto ? WriteIntoFilesWithAttributes() : ""; });
    ASSERT_TRUE(result.has_value()) << c.what;
    if (result->rfind("SKIP ", 0) == 0) GTEST_SKIP() << result->substr(5);
    std::vector<std::string> parts = Fields(*result);
    ASSERT_EQ(parts.size(), 4u) << *result;
    const std::string replacements = parts[2];
    const long long saving = std::stoll(parts[1]);
    if (c.replacements > 0) {
      EXPECT_EQ(parts[0], "") << c.what;
      EXPECT_EQ(replacements, std::to_string(c.replacements)) << c.what;
      EXPECT_EQ(Get(path), "new\r\n") << c.what;
      EXPECT_LT(saving, 1500) << c.what << ": the save waited for nothing";
    } else {
      EXPECT_EQ(parts[0], "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; IT IS BEING SAVED BY ANOTHER PROGRAM")
          << c.what;
      EXPECT_GE(saving, 2000) << c.what << ": the save gave up before its wait was over";
      EXPECT_LT(saving, 6000) << c.what;
      EXPECT_GT(std::stoi(replacements), 5) << c.what;
      EXPECT_EQ(Get(path), "other " + replacements + "\r\n") << c.what;
    }
    EXPECT_EQ(Attribute(path, "user.note"), "replacement " + replacements) << c.what;
    if (c.writtenInto) {
      EXPECT_EQ(std::to_string(Inode(path)), parts[3]) << c.what;
    }
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.VLT11"}) << c.what;
    fs::remove(path);
  }
}

// A regular file that never answers (a link to a trace pipe, a stalled file
// system) would keep a reading open waiting forever: what would wait ends
// the open with a message. A pipe that a writer keeps open plays that file.
TEST_F(SectionFileTest, AReadThatWouldWaitEndsTheOpen) {
  const std::string path = Path("T.VLT11");
  int silent[2];
  ASSERT_EQ(::pipe(silent), 0);
  ASSERT_EQ(::write(silent[1], "A\r\nB\r\n", 6), 6);
  std::optional<std::string> error =
      InChild([&] { return ReadSectionFrom(silent[0], path, 1).error; }, std::chrono::seconds(5));
  ::close(silent[0]);
  ::close(silent[1]);
  ASSERT_TRUE(error.has_value()) << "the read waited";
  EXPECT_EQ(*error, "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; IT WOULD KEEP THE PROGRAM WAITING");
  // One that comes to its end is read whole.
  int ended[2];
  ASSERT_EQ(::pipe(ended), 0);
  ASSERT_EQ(::write(ended[1], "A\r\nB\r\n", 6), 6);
  ::close(ended[1]);
  FileOutcome read = ReadSectionFrom(ended[0], path, 1);
  ::close(ended[0]);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.lines, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace veltra
