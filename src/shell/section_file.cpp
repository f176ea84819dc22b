#include "section_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace veltra {

namespace {

// Unicode code points of bytes 0x80 to 0x9F in Windows-1252; 0 where the byte
// is unassigned (it then stands for the control character of its number).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePoint(unsigned char b) {
  if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
  return b;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 character at text[i]; advances i. Returns nullopt for a
// malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
  unsigned char b = static_cast<unsigned char>(text[i]);
  std::size_t extra = 0;
  char32_t c = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() - i <= extra) return std::nullopt;
  for (std::size_t k = 1; k <= extra; ++k) {
    unsigned char n = static_cast<unsigned char>(text[i + k]);
    if ((n & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (n & 0x3F);
  }
  if (c < (extra == 1 ? 0x80u : extra == 2 ? 0x800u : 0x10000u)) return std::nullopt;  // overlong form
  i += extra + 1;
  return c;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Reason(int err) { return Upper(std::strerror(err)); }

std::string SaveError(const std::string& path, int err) {
  return "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; " + Reason(err);
}

std::string ReadError(const std::string& path, int err) {
  return "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; " + Reason(err);
}

constexpr const char* kNotAFile = " ; IT IS NOT A FILE";

// Why what st describes cannot be opened as a section file; empty for a
// regular file.
std::string NotAFileError(const std::string& path, const struct stat& st) {
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return ReadError(path, EISDIR);
  return "ERRORE!! CAN NOT OPEN THE FILE " + path + kNotAFile;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now; 0, or the system's error.
  int Close() {
    int err = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return err;
  }

 private:
  int fd_;
};

// As many links as the system itself follows before it calls a path a loop.
constexpr int kMaxLinks = 40;

// Whether a link may be followed: in a shared sticky folder (world-writable
// and sticky, as the system's temporary folder) only a link of the user
// saving or of the folder's owner is, as the system's own guard against
// planted links has it, whatever the system is set to: another user's link
// there could send the save onto any file of the user's. 0, or the error.
int MayFollow(const std::string& link, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return 0;
  std::string folderName = std::filesystem::path(link).parent_path().string();
  struct stat folder {};
  if (::stat(folderName.empty() ? "." : folderName.c_str(), &folder) != 0) return errno;
  bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
  return shared && folder.st_uid != st.st_uid ? EACCES : 0;
}

// Follows the symbolic links that path ends in, as opening it would, so that
// a save replaces the file a link names and creates it when it is missing.
// Returns 0, or the system's error (ELOOP for a loop of links, EACCES for a
// link that may not be followed).
int FollowLinks(std::string& path) {
  namespace fs = std::filesystem;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    if (int err = MayFollow(path, st)) return err;
    std::error_code ec;
    fs::path link = fs::read_symlink(path, ec);
    if (ec) return ec.value();
    path = link.is_absolute() ? link.string() : (fs::path(path).parent_path() / link).string();
  }
  return ELOOP;
}

// A name for the temporary file beside the final one, never longer than the
// final name, so that it fits wherever that name fits: a point and seven
// random letters or digits, or fewer for a shorter name.
std::string TempName(std::size_t finalLength) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 random{std::random_device{}()};
  std::size_t length = std::min<std::size_t>(finalLength, 8);
  std::string name = length > 1 ? "." : "";
  while (name.size() < length) name.push_back(kChars[random() % (sizeof kChars - 1)]);
  return name;
}

// Gives the new file the replaced file's owner and group where the process
// may set them: root sets both, an owner a group of its own; otherwise the
// new file stays the process's, as any file it creates.
void KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
  // Not both: the group alone, where it may be set. Nothing more to keep.
  [[maybe_unused]] int group = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// Fills a new file: the bytes, the replaced file's owner, group and mode
// (when old is given), all flushed to the disk. 0, or the system's error.
int Fill(int fd, std::string_view bytes, const struct stat* old) {
  if (!WriteAll(fd, bytes)) return errno;
  if (old) {
    KeepOwner(fd, *old);
    if (::fchmod(fd, old->st_mode & 07777) != 0) return errno;
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Gives a complete file that has no name yet a temporary name in the folder.
// 0, or the system's error.
int NameUnnamed(int fd, int folder, std::size_t finalLength, std::string& temp) {
  const std::string byNumber = "/proc/self/fd/" + std::to_string(fd);
  for (int tries = 0; tries < 100; ++tries) {
    temp = TempName(finalLength);
    if (::linkat(fd, "", folder, temp.c_str(), AT_EMPTY_PATH) == 0) return 0;
    // A process without the right to link a descriptor links the same file
    // by its name under /proc.
    if (errno == ENOENT && ::linkat(AT_FDCWD, byNumber.c_str(), folder, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Writes the new content, complete and flushed, into a file of the folder
// under a temporary name (temp), ready for the rename. The file is written
// without a name where the file system allows it and named only when it is
// complete: a save killed before then leaves nothing. Elsewhere it is
// written under its temporary name from the start. A new file gets the usual
// mode for a new file; a replacing one (old given) is private until it has
// the old file's owner, group and mode. 0, or the system's error; on an
// error nothing is left in the folder.
int WriteTemporary(int folder, std::size_t finalLength, std::string_view bytes, const struct stat* old,
                   std::string& temp) {
  const mode_t mode = old ? 0600 : 0666;
  Descriptor unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (unnamed.ok()) {
    if (int err = Fill(unnamed.get(), bytes, old)) return err;
    if (NameUnnamed(unnamed.get(), folder, finalLength, temp) == 0) {
      int closed = unnamed.Close();
      if (closed != 0) ::unlinkat(folder, temp.c_str(), 0);
      return closed;
    }
    // It cannot be named here: written again under a name.
  }
  int created = -1;
  for (int tries = 0; tries < 100 && created < 0; ++tries) {
    temp = TempName(finalLength);
    created = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (created < 0 && errno != EEXIST) break;
  }
  if (created < 0) return errno;
  Descriptor file(created);
  int err = Fill(file.get(), bytes, old);
  int closed = file.Close();
  if (err == 0) err = closed;
  if (err != 0) ::unlinkat(folder, temp.c_str(), 0);
  return err;
}

}  // namespace

std::optional<std::string> ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> c = NextUtf8(utf8, i);
    if (!c) return std::nullopt;
    if (*c < 0x80 || (*c >= 0xA0 && *c <= 0xFF)) {
      out.push_back(static_cast<char>(*c));
      continue;
    }
    bool found = false;
    for (std::size_t k = 0; k < kHigh.size(); ++k) {
      char32_t mapped = kHigh[k] != 0 ? kHigh[k] : static_cast<char32_t>(0x80 + k);
      if (mapped == *c) {
        out.push_back(static_cast<char>(0x80 + k));
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
  }
  return out;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(out, CodePoint(static_cast<unsigned char>(b)));
  return out;
}

std::string SectionPath(std::string_view folder, std::string_view name, std::string_view type) {
  const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string ext = "." + std::string(type);
  std::string path(folder);
  if (!path.empty() && path.back() != sep) path.push_back(sep);
  path.append(name);
  bool hasExt = name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext;
  if (!hasExt) path += ext;
  return path;
}

bool SectionFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool NothingAt(const std::string& path) {
  // The system would look only up to a NUL byte: at another name.
  if (path.find('\0') != std::string::npos) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, stop - start);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

FileOutcome ReadSectionFile(const std::string& path, std::size_t minLines, std::size_t listLines) {
  FileOutcome out;
  // The system would open the path only up to a NUL byte, another file.
  if (path.find('\0') != std::string::npos) {
    out.error = ReadError(path, ENOENT);
    return out;
  }
  // What is at the path is looked at before it is opened: opening a device
  // can act by itself (a tape rewinds, a modem dials), and a pipe would keep
  // the open waiting for a writer.
  struct stat looked {};
  if (::stat(path.c_str(), &looked) != 0) {
    out.error = ReadError(path, errno);
    return out;
  }
  out.error = NotAFileError(path, looked);
  if (!out.ok()) return out;
  // Opened without waiting all the same, then judged on the descriptor: only
  // the very file that was looked at is read, whatever was swapped in since.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) {
    out.error = ReadError(path, errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    out.error = ReadError(path, errno);
    return out;
  }
  out.error = NotAFileError(path, st);
  if (!out.ok()) return out;
  if (st.st_dev != looked.st_dev || st.st_ino != looked.st_ino) {
    out.error = "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; IT WAS REPLACED WHILE IT WAS OPENED";
    return out;
  }
  int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    out.error = ReadError(path, errno);
    return out;
  }
  std::string bytes;
  char buf[65536];
  bool tooLarge = false;
  int readErr = 0;
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      readErr = errno;
      break;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxSectionFileBytes) {
      tooLarge = true;
      break;
    }
  }
  fd.Close();
  if (readErr != 0) {
    out.error = ReadError(path, readErr);
  } else if (tooLarge) {
    out.error = "ERRORE!! THE FILE " + path + " IS LARGER THAN 1 MB";
  } else if (bytes.find('\0') != std::string::npos) {
    out.error = "ERRORE!! THE FILE " + path + " IS NOT A TEXT FILE";
  } else {
    out.lines = SplitLines(FromWindows1252(bytes));
    // An older, shorter file with an empty line after its last one: that
    // line only closes the file. A file of the full length keeps its empty
    // last box, and one of the older length its empty last line.
    while (out.lines.size() > minLines && out.lines.size() < listLines && out.lines.back().empty())
      out.lines.pop_back();
    if (out.lines.size() < minLines) {
      out.error = "ERRORE!! THE FILE " + path + " HAS TOO FEW LINES FOR THIS PROGRAM";
      out.lines.clear();
    }
  }
  return out;
}

FileOutcome EncodeSectionFile(const std::vector<std::string>& texts,
                              const std::vector<std::string>& labels, std::string* bytes) {
  FileOutcome out;
  std::string all;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::optional<std::string> line = ToWindows1252(texts[i]);
    // A line feed would split the line, a NUL make the file unreadable. A
    // lone CR is written as it is: the reader takes only the CR before the
    // line feed as part of the line end, so the text reads back unchanged.
    if (!line || line->find_first_of(std::string_view("\n\0", 2)) != std::string::npos) {
      std::string label = i < labels.size() ? labels[i] : std::string();
      out.error = "ERRORE!! THE TEXT OF ((" + label + ")) CAN NOT BE SAVED IN THE FILE";
      return out;
    }
    all += *line;
    all += "\r\n";
  }
  *bytes = std::move(all);
  return out;
}

FileOutcome WriteSectionFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  FileOutcome out;
  auto fail = [&](int err) {
    out.error = SaveError(path, err);
    return out;
  };
  auto notAFile = [&] {
    out.error = "ERRORE!! CAN NOT SAVE THE FILE " + path + kNotAFile;
    return out;
  };
  // The system would take the path only up to a NUL byte: another file.
  if (path.find('\0') != std::string::npos) return fail(EINVAL);
  std::string target = path;
  if (int err = FollowLinks(target)) return fail(err);
  fs::path targetPath(target);
  std::string name = targetPath.filename().string();
  if (name.empty() || name == "." || name == "..") return fail(EISDIR);
  std::string folderName = targetPath.parent_path().string();
  if (folderName.empty()) folderName = ".";

  // Everything below goes through the folder's descriptor: the temporary
  // file, the rename and the flush all act on the one folder.
  Descriptor folder(::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.ok()) return fail(errno);
  struct stat st {};
  if (::fstat(folder.get(), &st) != 0) return fail(errno);
  // A folder or a file marked read-only is refused, whoever runs the program.
  if ((st.st_mode & 0222) == 0) return fail(EACCES);

  struct stat old {};
  bool replacing = false;
  if (::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(old.st_mode)) return fail(EISDIR);
    // A device or a pipe is never replaced by a file.
    if (!S_ISREG(old.st_mode)) return notAFile();
    if ((old.st_mode & 0222) == 0) return fail(EACCES);
    // Only who may write the old file may replace it: a writable folder is
    // not enough. The file system answers, opening it (never truncating,
    // never waiting); what was opened is judged on that descriptor.
    Descriptor probe(::openat(folder.get(), name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!probe.ok()) return fail(errno);
    if (::fstat(probe.get(), &old) != 0) return fail(errno);
    if (!S_ISREG(old.st_mode)) return notAFile();
    replacing = true;
  } else if (errno != ENOENT) {
    return fail(errno);
  }

  std::string temp;
  if (int err = WriteTemporary(folder.get(), name.size(), bytes, replacing ? &old : nullptr, temp)) return fail(err);
  if (::renameat(folder.get(), temp.c_str(), folder.get(), name.c_str()) != 0) {
    int err = errno;
    ::unlinkat(folder.get(), temp.c_str(), 0);
    return fail(err);
  }
  // The rename lasts through a power cut only once the folder is flushed. A
  // file system that has no flush for folders (EINVAL) has nothing to flush.
  if (::fsync(folder.get()) != 0 && errno != EINVAL) return fail(errno);
  return out;
}

}  // namespace veltra
