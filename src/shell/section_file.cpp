#include "section_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
  if (path.empty() || path.back() != sep) path.push_back(sep);
  path.append(name);
  bool hasExt = name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext;
  if (!hasExt) path += ext;
  return path;
}

bool SectionFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

FileOutcome ReadSectionFile(const std::string& path, std::size_t minLines) {
  FileOutcome out;
  // The system would open the path only up to a NUL byte, another file.
  int fd = path.find('\0') == std::string::npos ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : (errno = ENOENT, -1);
  if (fd < 0) {
    out.error = ReadError(path, errno);
    return out;
  }
  std::string bytes;
  char buf[65536];
  bool tooLarge = false;
  int readErr = 0;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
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
  ::close(fd);
  if (readErr != 0) {
    out.error = ReadError(path, readErr);
  } else if (tooLarge) {
    out.error = "ERRORE!! THE FILE " + path + " IS LARGER THAN 1 MB";
  } else if (bytes.find('\0') != std::string::npos) {
    out.error = "ERRORE!! THE FILE " + path + " IS NOT A TEXT FILE";
  } else {
    out.lines = SplitLines(FromWindows1252(bytes));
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
    if (!line || line->find_first_of("\r\n") != std::string::npos) {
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
  FileOutcome out;
  std::filesystem::path target(path);
  std::error_code linkError;
  if (std::filesystem::is_symlink(target, linkError)) {
    // Replace the file the link names, not the link.
    std::filesystem::path resolved = std::filesystem::canonical(target, linkError);
    if (!linkError) target = resolved;
  }
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  struct stat st {};
  // A folder or a file marked read-only is refused, whoever runs the program.
  if (::stat(folder.c_str(), &st) != 0) {
    out.error = SaveError(path, errno);
    return out;
  }
  if (!S_ISDIR(st.st_mode)) {
    out.error = SaveError(path, ENOTDIR);
    return out;
  }
  if ((st.st_mode & 0222) == 0) {
    out.error = SaveError(path, EACCES);
    return out;
  }
  mode_t mode = 0666;
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      out.error = SaveError(path, EISDIR);
      return out;
    }
    if (!S_ISREG(st.st_mode)) {
      // A device or a pipe is never replaced by a file.
      out.error = "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; IT IS NOT A FILE";
      return out;
    }
    if ((st.st_mode & 0222) == 0) {
      out.error = SaveError(path, EACCES);
      return out;
    }
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const std::string finalPath = target.string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    out.error = SaveError(path, errno);
    return out;
  }
  int err = 0;
  if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), finalPath.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    out.error = SaveError(path, err);
  }
  return out;
}

}  // namespace veltra
