#include "section_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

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

// Reasons of the file layer's own, beside the system's error numbers: the
// folder of a file that may be written takes no new file, which a save
// needs beside the old one; another program's save held the file all the
// time a save or an open waited for it; the file kept changing while it
// was read (a program writing it without waiting for anyone).
constexpr int kFolderTakesNoFile = -3;
constexpr int kBeingSaved = -4;
constexpr int kKeepsChanging = -5;

std::string Reason(int err) {
  if (err == kFolderTakesNoFile) return "ITS FOLDER TAKES NO NEW FILE";
  if (err == kBeingSaved) return "IT IS BEING SAVED BY ANOTHER PROGRAM";
  if (err == kKeepsChanging) return "IT KEEPS CHANGING WHILE IT IS READ";
  return Upper(std::strerror(err));
}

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
  // Takes fd in place of the one held, which is closed.
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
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
// there could send the save onto any file of the user's. folder is the
// folder the link is in. 0, or the error.
int MayFollow(int folder, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return 0;
  struct stat st {};
  if (::fstat(folder, &st) != 0) return errno;
  bool shared = (st.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
  return shared && st.st_uid != link.st_uid ? EACCES : 0;
}

// Puts the names of a path on top of names, a stack whose last is walked
// first. A path that ends in a separator ends in ".", so that its last name
// must be a folder.
void PushNames(std::string_view path, std::vector<std::string>& names) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find('/', start);
    std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty()) parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (!path.empty() && path.back() == '/') parts.emplace_back(".");
  names.insert(names.end(), parts.rbegin(), parts.rend());
}

// What a link names; 0, or the system's error.
int ReadLink(int folder, const std::string& name, std::string& target) {
  std::string buf(PATH_MAX, '\0');
  ssize_t n = ::readlinkat(folder, name.c_str(), buf.data(), buf.size());
  if (n < 0) return errno;
  if (static_cast<std::size_t>(n) == buf.size()) return ENAMETOOLONG;
  target.assign(buf.data(), static_cast<std::size_t>(n));
  return 0;
}

// Where a path leads: the folder its last name is in, that name, and what
// stands there. Every symbolic link met on the way, a folder of the path as
// well as the last name, is followed as opening the path would follow it,
// but each under the rule of MayFollow.
struct Place {
  Descriptor folder{-1};  // the folder, held only as a place (O_PATH)
  std::string where;      // the folder as a path, for messages
  std::string name;       // the last name: ".", ".." or a name in the folder
  bool exists = false;
  struct stat st {};      // what stands at the name, a link not followed
};

// Walks the path one name at a time, each from the descriptor of the folder
// before it, so that each link is judged where it stands and what is
// judged is what is followed. 0, or the system's error (ELOOP for a loop of
// links, EACCES for a link that may not be followed).
int Locate(const std::string& path, Place& place) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;  // still to walk; the last one next
  PushNames(path, names);
  if (names.empty()) return ENOENT;
  auto start = [&place](bool absolute) {
    place.folder.Reset(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    place.where = absolute ? "/" : "";
    return place.folder.ok() ? 0 : errno;
  };
  if (int err = start(path.front() == '/')) return err;
  int links = 0;
  while (!names.empty()) {
    const std::string name = std::move(names.back());
    names.pop_back();
    const bool last = names.empty();
    struct stat st {};
    if (::fstatat(place.folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !last) return errno;
      place.name = name;
      place.exists = false;
      return 0;
    }
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMaxLinks) return ELOOP;
      if (int err = MayFollow(place.folder.get(), st)) return err;
      std::string target;
      if (int err = ReadLink(place.folder.get(), name, target)) return err;
      if (target.empty()) return ENOENT;
      if (target.front() == '/')
        if (int err = start(true)) return err;
      PushNames(target, names);
      continue;
    }
    if (last) {
      place.name = name;
      place.exists = true;
      place.st = st;
      return 0;
    }
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    int next = ::openat(place.folder.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return errno;
    place.folder.Reset(next);
    // Every folder of where is a real folder, no link: ".." in it may be
    // taken away with the name before it.
    place.where = (fs::path(place.where) / name).lexically_normal().string();
  }
  return ENOENT;
}

// A name in a folder as a path, for messages.
std::string PathIn(const std::string& where, const std::string& name) {
  return (std::filesystem::path(where) / name).string();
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

// Whether the new file has, or could be given, the replaced file's owner and
// group: root gives any, an owner a group of its own. Only such a file may
// take the old one's place by a rename; any other would hand the file to the
// user who saves. Looked at again after the change, as some file systems
// take a change of owner and keep their own.
bool TakeOwner(int fd, const struct stat& old) {
  auto same = [&] {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_uid == old.st_uid && st.st_gid == old.st_gid;
  };
  return same() || (::fchown(fd, old.st_uid, old.st_gid) == 0 && same());
}

// An extended attribute of a file; 0, or the system's error (ENODATA when
// it has none of that name).
int GetAttribute(int fd, const char* name, std::string& value) {
  for (;;) {
    ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
    if (size < 0) return errno;
    value.resize(static_cast<std::size_t>(size));
    ssize_t n = ::fgetxattr(fd, name, value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return 0;
    }
    if (errno != ERANGE) return errno;  // ERANGE: it grew meanwhile
  }
}

// The names of a file's extended attributes that the process may see.
std::vector<std::string> AttributeNames(int fd) {
  std::string list;
  for (;;) {
    ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size <= 0) return {};
    list.resize(static_cast<std::size_t>(size));
    ssize_t n = ::flistxattr(fd, list.data(), list.size());
    if (n >= 0) {
      list.resize(static_cast<std::size_t>(n));
      break;
    }
    if (errno != ERANGE) return {};
  }
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find('\0', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

constexpr const char* kAccessList = "system.posix_acl_access";

// Whether the file already holds the attribute with this value.
bool HasAttribute(int fd, const char* name, const std::string& value) {
  std::string held;
  return GetAttribute(fd, name, held) == 0 && held == value;
}

// What a new file cannot be given of the file it would replace: the new
// file would lose it, and must not take the old one's place by a rename.
constexpr int kWouldLose = -6;

// Gives the new file the replaced file's access list exactly, then its other
// extended attributes. The list: the old one where it had one, none where it
// had none (a new file takes its folder's default list, which may name users
// the owner had taken off the file). With a list, the mode's group bits are
// the list's mask: a file given only the mode would hand the mask to the
// owning group and shut the named users out. The list comes first: one
// taken from the folder can fill the room the other attributes need. What
// cannot be set, for whatever reason (one the process may not set, or the
// file system will not take), is lost unless the new file already holds it
// as it is: a system that labels every new file gives the label itself.
// 0, or kWouldLose.
int KeepAttributes(int from, int to) {
  std::string list;
  int err = GetAttribute(from, kAccessList, list);
  if (err == 0) {
    if (::fsetxattr(to, kAccessList, list.data(), list.size(), 0) != 0 && !HasAttribute(to, kAccessList, list))
      return kWouldLose;
  } else if (err != ENODATA && err != EOPNOTSUPP) {  // a file system without lists has none to keep
    return kWouldLose;
  } else if (::fgetxattr(to, kAccessList, nullptr, 0) >= 0) {
    // Removed only where the new file has one: a file system whose
    // attributes are read-only refuses the removal even of what is not there.
    if (::fremovexattr(to, kAccessList) != 0 && errno != ENODATA) return kWouldLose;
  }
  for (const std::string& name : AttributeNames(from)) {
    std::string value;
    if (name == kAccessList || GetAttribute(from, name.c_str(), value) != 0) continue;
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0 && !HasAttribute(to, name.c_str(), value))
      return kWouldLose;
  }
  return 0;
}

// Gives a new file that is to replace the file old describes (oldFd open on
// it) by a rename everything of that file but its content: its owner and
// group (given already), extended attributes, access list and mode. 0,
// kWouldLose, or the system's error.
int Dress(int fd, const struct stat& old, int oldFd) {
  if (int err = KeepAttributes(oldFd, fd)) return err;
  // Last: a change of owner may clear the set-id bits, and with an access
  // list the group bits set its mask, the same as the old file's.
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Gives a complete file that has no name yet the name in the folder; EEXIST
// when something stands there. 0, or the system's error.
int LinkUnnamed(int fd, int folder, const std::string& name) {
  if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  // A process without the right to link a descriptor links the same file
  // by its name under /proc.
  if (errno != ENOENT) return errno;
  const std::string byNumber = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, byNumber.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Gives a complete file that has no name yet a temporary name in the folder.
// 0, or the system's error.
int NameUnnamed(int fd, int folder, std::size_t finalLength, std::string& temp) {
  for (int tries = 0; tries < 100; ++tries) {
    temp = TempName(finalLength);
    int err = LinkUnnamed(fd, folder, temp);
    if (err != EEXIST) {
      if (err != 0) temp.clear();
      return err;
    }
  }
  temp.clear();
  return EEXIST;
}

// Creates a new file of the folder under a temporary name (temp): where the
// file system has no files without a name, or where one cannot be named.
// The descriptor, or -1 with errno set and temp empty.
int CreateNamed(int folder, std::size_t finalLength, mode_t mode, std::string& temp) {
  for (int tries = 0; tries < 100; ++tries) {
    temp = TempName(finalLength);
    int fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  temp.clear();
  return -1;
}

// Writes bytes into the open file fd from its start and cuts it to their
// length, flushed to the disk. The room for the whole content is asked for
// first, so that a full disk or quota stops the save before anything of the
// file changes; a file system that reserves no room is written all the
// same. 0, or the error; touched tells whether the file may have changed.
int WriteInto(int fd, std::string_view bytes, bool& touched) {
  touched = false;
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
  const off_t length = static_cast<off_t>(bytes.size());
  if (length > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
    return errno;
  touched = true;
  for (off_t at = 0; at < length;) {
    ssize_t n = ::pwrite(fd, bytes.data() + at, static_cast<std::size_t>(length - at), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    at += n;
  }
  if (::ftruncate(fd, length) != 0) return errno;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Whether names can only be added to the folder (append-only): a file there
// can be created but never replaced. Asked of the place itself where the
// system tells, so that a folder that cannot be opened is asked too.
bool AppendOnly(int folder) {
  struct statx sx {};
  if (::statx(folder, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, 0, &sx) == 0 &&
      (sx.stx_attributes_mask & STATX_ATTR_APPEND) != 0)
    return (sx.stx_attributes & STATX_ATTR_APPEND) != 0;
  int flags = 0;
  return ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
}

// How long a save or an open waits for another program's save of the same
// file before it gives up, and how often it looks in the meantime.
constexpr std::chrono::milliseconds kLockWait{2000};
constexpr std::chrono::milliseconds kLockRetry{10};

// The moment a save or an open stops waiting for another program's save.
using Deadline = std::chrono::steady_clock::time_point;

bool Passed(Deadline deadline) { return std::chrono::steady_clock::now() >= deadline; }

// Locks the whole file open on fd: exclusive for a save that changes it,
// shared for an open that reads it. Every save and open of the suite takes
// such a lock, so that a save never meets another save or an open halfway.
// It belongs to the open file, not to the process: two windows of one
// program keep out of each other too. A lock held elsewhere is waited for
// until the deadline at most, never for good: a program stopped while it
// holds one must not freeze the window. It is tried once even when the
// deadline has passed. 0 (locked, or a file system that keeps no locks,
// where there is nothing to respect), or kBeingSaved.
int LockFile(int fd, bool exclusive, Deadline deadline) {
  struct flock lock {};
  lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;  // from the start, length 0: the whole file
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EACCES) return 0;
    if (Passed(deadline)) return kBeingSaved;
    std::this_thread::sleep_for(kLockRetry);
  }
}

void UnlockFile(int fd) {
  struct flock lock {};
  lock.l_type = F_UNLCK;
  lock.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &lock);
}

// Whether the file open on fd still stands at the name in the folder: a save
// that waited for another program's may find it replaced by a new file.
bool StillAt(int folder, const std::string& name, int fd) {
  struct stat there {}, held {};
  return ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
         there.st_dev == held.st_dev && there.st_ino == held.st_ino;
}

// Whether two looks at one file saw it unchanged: a write changes its
// size, or its change time.
bool Unchanged(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// How many times an open reads a file that changes while it is read.
constexpr int kReadTries = 3;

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
  Place place;
  return path.find('\0') == std::string::npos && Locate(path, place) == 0 && place.exists &&
         S_ISREG(place.st.st_mode);
}

bool NothingAt(const std::string& path) {
  // The system would look only up to a NUL byte: at another name.
  if (path.find('\0') != std::string::npos) return true;
  Place place;
  int err = Locate(path, place);
  return err == 0 ? !place.exists : err == ENOENT || err == ENOTDIR;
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
  Place place;
  if (int err = Locate(path, place)) {
    out.error = ReadError(path, err);
    return out;
  }
  if (!place.exists) {
    out.error = ReadError(path, ENOENT);
    return out;
  }
  // What is at the path is looked at before it is opened: opening a device
  // can act by itself (a tape rewinds, a modem dials), and a pipe would keep
  // the open waiting for a writer.
  out.error = NotAFileError(path, place.st);
  if (!out.ok()) return out;
  // Opened without waiting all the same, never through a link swapped in
  // since, then judged on the descriptor: whatever regular file was opened
  // is read. Another program's save replaces the file by a rename, and what
  // stands at the name is then its complete new file.
  Descriptor fd(::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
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
  // A save of the suite that writes into the file holds it alone until it
  // is written whole: the open waits for it, a short time at most.
  if (int err = LockFile(fd.get(), false, std::chrono::steady_clock::now() + kLockWait)) {
    out.error = ReadError(path, err);
    return out;
  }
  if (::fstat(fd.get(), &st) != 0) {
    out.error = ReadError(path, errno);
    return out;
  }
  // A program that writes the file without any lock is caught all the
  // same: a file whose size or change time moved while it was read is
  // read again, and refused when it never holds still.
  for (int tries = 1;; ++tries) {
    if (::lseek(fd.get(), 0, SEEK_SET) != 0) {
      out.error = ReadError(path, errno);
      return out;
    }
    FileOutcome read = ReadSectionFrom(fd.get(), path, minLines, listLines);
    struct stat after {};
    if (::fstat(fd.get(), &after) != 0) {
      out.error = ReadError(path, errno);
      return out;
    }
    if (Unchanged(st, after)) return read;
    if (tries == kReadTries) {
      out.error = ReadError(path, kKeepsChanging);
      return out;
    }
    st = after;
    std::this_thread::sleep_for(kLockRetry * tries);
  }
}

FileOutcome ReadSectionFrom(int fd, const std::string& path, std::size_t minLines, std::size_t listLines) {
  FileOutcome out;
  // Never waiting: a file that has nothing to give now (a link to a trace
  // pipe, a stalled file system) would hold the window for good.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    out.error = ReadError(path, errno);
    return out;
  }
  std::string bytes;
  char buf[65536];
  bool tooLarge = false, wouldWait = false;
  int readErr = 0;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK)
        wouldWait = true;
      else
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
  if (wouldWait) {
    out.error = "ERRORE!! CAN NOT OPEN THE FILE " + path + " ; IT WOULD KEEP THE PROGRAM WAITING";
  } else if (readErr != 0) {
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

namespace {

// Writes the bytes into a new file and flushes them to the disk. 0, or the
// system's error.
int Complete(int fd, std::string_view bytes) {
  if (!WriteAll(fd, bytes)) return errno;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// One try of WriteSectionFile, on a path and bytes it has judged, waiting
// for other programs' saves until the deadline of the whole save. Sets
// again where the file was replaced by another program's save while this
// one waited for it, before the deadline, with nothing left beside it: the
// save is then made again, on the file now at the name.
FileOutcome SaveOnce(const std::string& path, std::string_view bytes, Deadline deadline, bool& again) {
  FileOutcome out;
  auto fail = [&](int err) {
    out.error = SaveError(path, err);
    return out;
  };
  auto notAFile = [&] {
    out.error = "ERRORE!! CAN NOT SAVE THE FILE " + path + kNotAFile;
    return out;
  };
  Place place;
  if (int err = Locate(path, place)) return fail(err);
  const std::string& name = place.name;
  if (name == "." || name == "..") return fail(EISDIR);

  // Everything below goes through the folder's descriptor: the new file,
  // its name, the rename and the flush all act on the one folder. It is
  // opened for reading so that it can be flushed; a folder that may be
  // written but not read (a drop box) is worked through the place held of
  // it, as a plain create there would be, and flushed as the system allows.
  Descriptor readable(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.ok() && errno != EACCES) return fail(errno);
  const int folder = readable.ok() ? readable.get() : place.folder.get();
  struct stat st {};
  if (::fstat(folder, &st) != 0) return fail(errno);
  // A folder or a file marked read-only is refused, whoever runs the program.
  if ((st.st_mode & 0222) == 0) return fail(EACCES);

  // Fails with err after the new content was given the temporary name temp:
  // the copy is removed, or named in the message where it cannot be.
  bool copyLeft = false;
  auto failLeaving = [&](int err, const std::string& temp) {
    fail(err);
    if (!temp.empty() && ::unlinkat(folder, temp.c_str(), 0) != 0) {
      copyLeft = true;
      out.error += " ; A COPY IS LEFT AS " + PathIn(place.where, temp);
    }
    return out;
  };
  // A name given or taken lasts through a power cut only once the folder is
  // flushed. A file system that has no flush for folders (EINVAL) has
  // nothing to flush. A folder that cannot be read cannot be opened to be
  // flushed: its whole file system is, through the new file, and what that
  // reports of other files is no failure of this save.
  auto flushFolder = [&](int file) {
    if (!readable.ok()) {
      [[maybe_unused]] int synced = ::syncfs(file);
      return 0;
    }
    return ::fsync(folder) != 0 && errno != EINVAL ? errno : 0;
  };

  std::string temp;
  if (!place.exists) {
    // A new file is written without a name where the file system has such
    // files, and given its own name directly once it is complete and
    // flushed: a save killed on the way leaves nothing, and there is no
    // temporary name at all. A name that appeared meanwhile is replaced by
    // a rename, as it is where the file cannot be named so: the file is then
    // written under a temporary name first.
    Descriptor file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.ok()) {
      if (int err = Complete(file.get(), bytes)) return fail(err);
      int named = LinkUnnamed(file.get(), folder, name);
      if (named == 0) {
        if (int err = flushFolder(file.get())) return fail(err);
        return out;
      }
      if (named != EEXIST || NameUnnamed(file.get(), folder, name.size(), temp) != 0) file.Reset(-1);
    }
    if (!file.ok()) {
      file.Reset(CreateNamed(folder, name.size(), 0666, temp));
      if (!file.ok()) return fail(errno);
      if (int err = Complete(file.get(), bytes)) return failLeaving(err, temp);
    }
    if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) return failLeaving(errno, temp);
    if (int err = flushFolder(file.get())) return fail(err);
    return out;
  }

  const struct stat& old = place.st;
  if (S_ISDIR(old.st_mode)) return fail(EISDIR);
  // A device or a pipe is never replaced by a file.
  if (!S_ISREG(old.st_mode)) return notAFile();
  if ((old.st_mode & 0222) == 0) return fail(EACCES);
  // Only who may write the old file may replace it: a writable folder is
  // not enough. The file system answers, opening it (never truncating,
  // never waiting); what was opened is judged on that descriptor, which
  // also gives the new file the old one's attributes, holds the file while
  // it is replaced, or takes the new content itself.
  Descriptor oldFile(::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  if (!oldFile.ok()) return fail(errno);
  if (::fstat(oldFile.get(), &place.st) != 0) return fail(errno);
  if (!S_ISREG(old.st_mode)) return notAFile();
  // A folder that only takes new names cannot have a file replaced: the
  // new file written beside the old could never be taken away.
  if (AppendOnly(folder)) return fail(EPERM);

  // The new content goes into a new file beside the old one, flushed before
  // it has a name where the file system has files without one, then under
  // a temporary name. It takes the old file's place by a rename only where
  // it can be given everything of the old file but its content: its owner
  // and group (root, or the owner in a group of its own; decided on the
  // first new file made), its access list, its attributes and its mode.
  // Otherwise (a colleague saving the owner's file, or an attribute the new
  // file will not take) a rename would hand the file to the user who saves,
  // change who may use it, or lose what it holds: the new content is then
  // written into the old file itself, which keeps all of that and its
  // links, and the new file is a plain copy, the saver's alone, kept until
  // the file holds it all.
  std::optional<bool> inPlace;
  bool unnamed = true;
  Descriptor file(-1);
  for (;;) {
    temp.clear();
    file.Reset(unnamed ? ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1);
    if (!file.ok()) {
      unnamed = false;
      file.Reset(CreateNamed(folder, name.size(), 0600, temp));
      // A file the user may write in a folder that takes no new file.
      if (!file.ok()) return fail(errno == EACCES ? kFolderTakesNoFile : errno);
    }
    if (!WriteAll(file.get(), bytes)) return failLeaving(errno, temp);
    if (!inPlace) inPlace = !TakeOwner(file.get(), old);
    if (!*inPlace) {
      int err = Dress(file.get(), old, oldFile.get());
      if (err == kWouldLose) {
        // Made again as a plain copy, with nothing of the old file's
        // access list on it.
        inPlace = true;
        if (!temp.empty() && ::unlinkat(folder, temp.c_str(), 0) != 0) return failLeaving(errno, temp);
        continue;
      }
      if (err != 0) return failLeaving(err, temp);
    }
    if (::fsync(file.get()) != 0) return failLeaving(errno, temp);
    if (!unnamed) break;
    if (NameUnnamed(file.get(), folder, name.size(), temp) == 0) break;
    unnamed = false;  // it cannot be named here: written again under a name
  }

  // The file is held alone while it changes, after another program's save
  // of it, waited for until the deadline at most. One that replaced the
  // file meanwhile leaves this save nothing to replace: it is made again,
  // unless the deadline has passed.
  auto holdFile = [&] {
    int err = LockFile(oldFile.get(), true, deadline);
    if (err == 0 && !StillAt(folder, name, oldFile.get())) {
      UnlockFile(oldFile.get());
      again = !Passed(deadline);
      err = kBeingSaved;
    }
    if (err == 0) return false;
    failLeaving(err, temp);
    if (copyLeft) again = false;
    return true;
  };

  if (!*inPlace) {
    if (holdFile()) return out;
    if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) return failLeaving(errno, temp);
    UnlockFile(oldFile.get());
    if (int err = flushFolder(file.get())) return fail(err);
    return out;
  }

  // Written into the old file. The copy's name reaches the disk first, so
  // that a power cut while the file is written leaves the copy, whole. From
  // the moment the file may have changed, the copy is what holds the whole
  // new content, and the message names it.
  if (int err = flushFolder(file.get())) return failLeaving(err, temp);
  if (holdFile()) return out;
  bool touched = false;
  int err = WriteInto(oldFile.get(), bytes, touched);
  UnlockFile(oldFile.get());
  if (err == 0 && ::unlinkat(folder, temp.c_str(), 0) != 0) err = errno;
  if (err != 0) {
    if (!touched) return failLeaving(err, temp);
    fail(err);
    out.error += " ; A COPY IS LEFT AS " + PathIn(place.where, temp);
    return out;
  }
  // The file itself is flushed; the folder only so that the copy stays
  // removed after a power cut, which is no failure of the save.
  [[maybe_unused]] int flushed = flushFolder(file.get());
  return out;
}

}  // namespace

FileOutcome WriteSectionFile(const std::string& path, std::string_view bytes) {
  FileOutcome out;
  // The system would take the path only up to a NUL byte: another file.
  if (path.find('\0') != std::string::npos) {
    out.error = SaveError(path, EINVAL);
    return out;
  }
  // Whatever a save writes, an open reads back: a file the open would refuse
  // as too large is not written at all.
  if (bytes.size() > kMaxSectionFileBytes) {
    out.error = "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; IT WOULD BE LARGER THAN 1 MB";
    return out;
  }
  // One deadline for the whole save: a file that other programs' saves
  // keep replacing is saved again for as long as the wait lasts, and
  // refused only once it has passed.
  const Deadline deadline = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    bool again = false;
    out = SaveOnce(path, bytes, deadline, again);
    if (!again) return out;
  }
}

}  // namespace veltra
