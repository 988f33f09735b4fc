#ifndef LUMO_TEXTFILE_H
#define LUMO_TEXTFILE_H

#include <sys/stat.h>

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace lumo {

/// The longest line ReadTextFileLines keeps, counted without carriage returns.
constexpr std::size_t _MAX_TEXT_LINE_LENGTH = 32766;

/// What became of a text file read.
enum e_TextFileStatus {
    /// Read whole.
    TEXTFILE_READ,
    /// Nothing exists at the path: a caller may create the file.
    TEXTFILE_ABSENT,
    /// Something exists but was not read (no permission, not a regular file, read error).
    TEXTFILE_REFUSED
};

/// The outcome of ReadTextFileLines.
struct TextFileReading {
    /// Read, absent or refused.
    e_TextFileStatus status;
    /// Why the file was refused; empty otherwise.
    std::string reason;
};

/// Appends the lines of a regular file, or of one a link points to, without line ends and
/// carriage returns. Longer lines are skipped as they stream past, so memory stays bounded
/// whatever the file holds. Devices, FIFOs and folders are never opened for reading.
/// On refusal nothing is appended.
TextFileReading ReadTextFileLines(const std::string& path, std::vector<std::string>& lines);

/// Replaces a regular file (or the one a link points to, keeping the link) as a whole through
/// a fresh temporary file in the same folder, so a crash leaves the old or the new file whole.
/// The temporary files that earlier saves of the same file left when they were killed go first,
/// with a line each (see IsStaleTemporaryFile).
/// Keeps an existing file's permission bits. Returns an empty string on success, otherwise the
/// reason; then the old file is untouched.
std::string ReplaceTextFile(const std::string& path, const std::string& text);

/// Seconds since its last change after which a temporary file of ReplaceTextFile counts as left
/// over: a save in progress never takes that long.
constexpr time_t _STALE_TEMPORARY_AGE_S = 60;

/// Whether the folder entry entryName is a temporary file that a save of the file fileName (in
/// the same folder) left behind when it was killed: named like ReplaceTextFile's temporary files
/// of fileName, a regular file owned by user, last changed more than _STALE_TEMPORARY_AGE_S
/// before now (seconds since the epoch). status is the entry's own, links not followed.
bool IsStaleTemporaryFile(const std::string& entryName, const std::string& fileName,
                          const struct stat& status, uid_t user, time_t now);

}  // namespace lumo

#endif
