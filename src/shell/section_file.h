// The section file: one box text per line, Windows-1252 bytes, CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltra {

// Windows-1252 bytes from UTF-8 text; nullopt when a character has no byte.
std::optional<std::string> ToWindows1252(std::string_view utf8);
// UTF-8 text from Windows-1252 bytes (the five unassigned bytes map to the
// control characters of the same number, so every file reads and rewrites).
std::string FromWindows1252(std::string_view bytes);

// The path of a section file: folder, the platform's separator unless the
// folder ends in one, the name, and "." + type unless the name already ends
// in it exactly (letter case counts). An empty folder adds no separator: it
// never becomes the root folder.
std::string SectionPath(std::string_view folder, std::string_view name, std::string_view type);

// The paths below are walked one name at a time, and every symbolic link
// met on the way (one that stands for a folder of the path as well as one
// for the file) is followed as opening the path would follow it, but in a
// shared sticky folder (world-writable and sticky, as the system's
// temporary folder) only a link of the user or of the folder's owner is,
// whatever the system is set to. Another user's link there is refused.

// True when a regular file stands at the path.
bool SectionFileExists(const std::string& path);
// True when nothing stands at the path (nor where a link in it points).
// Anything else there, a folder, a pipe, a device or a link that may not be
// followed included, is for ReadSectionFile to open or to refuse.
bool NothingAt(const std::string& path);

// The largest section file: an open refuses a larger file, and a save
// refuses to write one, so that whatever a save writes an open reads back.
// A box holds as many characters, so that every line of a file that opens
// fits its box.
inline constexpr std::size_t kMaxSectionFileBytes = 1024 * 1024;

// Splits file bytes into lines: CR LF or LF ends a line; a last line without
// an end counts; nothing after the last line end makes no line.
std::vector<std::string> SplitLines(std::string_view text);

struct FileOutcome {
  std::vector<std::string> lines;  // read: the lines, as UTF-8
  std::string error;               // non-empty: the message to show
  bool ok() const { return error.empty(); }
};

// Reads a whole section file and closes it. Refuses (with a message naming
// the path) what is not a regular file, a file that cannot be read, one over
// 1 MiB, one with a NUL byte, one with fewer than minLines lines, and one
// that would keep the program waiting. What is not a regular file is
// refused before it is opened (opening a device can act by itself), and
// again when what was opened is not one; a regular file that replaced the
// one looked at (another program's save) is read.
//
// What is read is one whole version of the file. The open waits for a save
// of the suite that is writing into the file (a shared lock against the
// save's exclusive one, see WriteSectionFile), two seconds at most, then
// refuses. A file whose size or change time moved while it was read
// (another program writing it without a lock) is read again, three times
// in all, then refused.
//
// listLines is how many lines the program writes (0: as many as minLines).
// A file shorter than that is an older, shorter file: an empty last line of
// it only closes the file and is no line of the list, so it clears no box.
FileOutcome ReadSectionFile(const std::string& path, std::size_t minLines, std::size_t listLines = 0);

// The reading part of ReadSectionFile, on a descriptor already opened and
// judged (path names it in messages): reads to the end without ever
// waiting, and a read that would wait ends it with a message.
FileOutcome ReadSectionFrom(int fd, const std::string& path, std::size_t minLines, std::size_t listLines = 0);

// The file's bytes for the box texts, or the message naming the label of the
// first text that cannot be saved (a character Windows-1252 lacks, a line
// feed, a NUL). labels[i] names texts[i]. Every text that ReadSectionFile
// gives is saved byte for byte (a lone CR included).
FileOutcome EncodeSectionFile(const std::vector<std::string>& texts,
                              const std::vector<std::string>& labels, std::string* bytes);

// Replaces the file at path with bytes: a temporary file in the same
// folder, then a rename, then the folder flushed so that the save survives a
// power cut. The new content has no name until it is complete where the file
// system allows it, so that a save killed on the way leaves nothing behind;
// a new file (nothing at the name) then gets its own name directly, with no
// temporary name at all. A symbolic link is followed to the file it names
// (created when it is not there); a loop of links is refused, and so is a
// link that may not be followed (above). A folder that may be written but
// not read (a drop box) takes a save as it takes any new file; it is flushed
// with its whole file system.
//
// The replaced file keeps its owner, group, mode, extended attributes and
// access list. A rename keeps them only where the new file can be given all
// of them: the old one's owner and group (root, or the owner in a group of
// its own), then its access list exactly, every attribute (or the new file
// holds it already, with the same value), and its mode. Wherever the new
// file would lose something (another user who may write the file saves it,
// or an attribute or access list the new file will not take), the new
// content is written into the file itself: first a complete, flushed copy
// beside it under a temporary name, its name flushed to the disk too, then
// the file overwritten from its start, cut to its length and flushed, then
// the copy removed. Everything of the file but its content then stays as
// it was, its links included.
//
// While it replaces the file or writes into it, a save holds the file alone
// (an exclusive open-file-description lock on the whole file, which every
// save and open here respects). It waits two seconds at most for other
// programs' saves, then refuses with the file untouched. A file that another
// save replaced meanwhile is saved again, at the name's new file, as often
// as that happens within those two seconds: they are counted once for the
// whole save.
//
// Refused: bytes over 1 MiB, a folder or file marked read-only, a file the
// process could not open for writing, a file in a folder that only takes new
// names (append-only) or none at all, anything that is not a regular file.
// On failure the message names the path and the reason. Until the file is
// written into, the old file is untouched and the copy is removed, or named
// in the message where it cannot be; from then on the message names the
// copy, which holds the whole new content.
FileOutcome WriteSectionFile(const std::string& path, std::string_view bytes);

}  // namespace veltra
