#include "lumo/textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>

#include "lumo/filedescriptor.h"
#include "lumo/regularfile.h"

namespace lumo {

namespace {

constexpr std::size_t _READ_CHUNK_SIZE = 65536;
// Tries at fresh random names before a save gives up on finding a free one.
constexpr int _TEMPORARY_NAME_ATTEMPTS = 100;
// A temporary file is named after its target: "<name>.tmp." and eight hexadecimal digits.
const char* const _TEMPORARY_INFIX = ".tmp.";
constexpr std::size_t _TEMPORARY_DIGITS = 8;

// Splits streamed text into lines; a line longer than the limit is dropped as it streams past.
class LineCollector {
public:
    explicit LineCollector(std::vector<std::string>& lines) : lines(lines) {}

    void Add(const char* data, std::size_t size) {
        const char* const end = data + size;
        while (data < end) {
            const void* found = std::memchr(data, '\n', static_cast<std::size_t>(end - data));
            const char* lineFeed = static_cast<const char*>(found);
            AddToLine(data, lineFeed != nullptr ? lineFeed : end);
            if (lineFeed == nullptr) {
                return;
            }
            EndLine();
            data = lineFeed + 1;
        }
    }

    // A last line without a line feed counts too.
    void Finish() {
        if (started) {
            EndLine();
        }
    }

private:
    void AddToLine(const char* from, const char* to) {
        started = started || from != to;
        if (overlong) {
            return;
        }
        std::remove_copy(from, to, std::back_inserter(line), '\r');
        if (line.size() > _MAX_TEXT_LINE_LENGTH) {
            overlong = true;
            line.clear();
        }
    }

    void EndLine() {
        if (!overlong) {
            lines.push_back(line);
        }
        line.clear();
        overlong = false;
        started = false;
    }

    std::vector<std::string>& lines;
    std::string line;
    bool started = false;
    bool overlong = false;
};

bool ReadLines(int descriptor, std::vector<std::string>& lines) {
    LineCollector collector(lines);
    std::vector<char> buffer(_READ_CHUNK_SIZE);
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count == 0) {
            collector.Finish();
            return true;
        }
        if (count < 0 && errno != EINTR) {
            return false;
        }
        if (count > 0) {
            collector.Add(buffer.data(), static_cast<std::size_t>(count));
        }
    }
}

struct ReplaceTarget {
    std::string path;
    bool exists = false;
    mode_t permissions = 0;
};

// The file the text goes to: the path itself, or the regular file a link at the path points to.
// Returns the reason when there is none to replace or create.
std::string FindReplaceTarget(const std::string& path, ReplaceTarget& target) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return std::strerror(errno);
        }
        target.path = path;
        return "";
    }
    target.path = path;
    if (S_ISLNK(status.st_mode)) {
        char* resolved = realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            return std::strerror(errno);
        }
        target.path = resolved;
        free(resolved);
        if (stat(target.path.c_str(), &status) != 0) {
            return std::strerror(errno);
        }
    }
    if (!S_ISREG(status.st_mode)) {
        return _NOT_A_REGULAR_FILE;
    }
    target.exists = true;
    target.permissions = status.st_mode & 07777;
    return "";
}

// Creates a file at an unpredictable name next to target. Exclusive creation never opens what
// is already there, a planted link included, and two savers in one folder never share a name.
int CreateTemporaryFile(const std::string& target, mode_t mode, std::string& temporary) {
    static std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < _TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        char number[16];
        std::snprintf(number, sizeof number, "%08x", static_cast<unsigned>(generator()));
        temporary = target + _TEMPORARY_INFIX + number;
        const int descriptor =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int descriptor, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = write(descriptor, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string WriteAndSync(FileDescriptor& file, const ReplaceTarget& target,
                         const std::string& text) {
    if (target.exists && fchmod(file.Get(), target.permissions) != 0) {
        return std::strerror(errno);
    }
    if (!WriteAll(file.Get(), text) || fsync(file.Get()) != 0 || !file.Close()) {
        return std::strerror(errno);
    }
    return "";
}

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string NameOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the rename itself survive a power loss; the new file is already whole on disk.
void SyncFolderOf(const std::string& path) {
    FileDescriptor descriptor(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0) {
        fsync(descriptor.Get());
    }
}

bool IsTemporaryName(const std::string& entryName, const std::string& fileName) {
    const std::string prefix = fileName + _TEMPORARY_INFIX;
    return entryName.size() == prefix.size() + _TEMPORARY_DIGITS &&
           entryName.compare(0, prefix.size(), prefix) == 0 &&
           entryName.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

// Takes away, with a line each, what saves of target that were killed between writing and
// renaming left behind.
void RemoveStaleTemporaryFiles(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) {
        return;
    }
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(entries.get())) {
        struct stat status;
        // Links are looked at, never followed: only a file of our own goes.
        if (fstatat(dirfd(entries.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsStaleTemporaryFile(entry->d_name, name, status, geteuid(), now) &&
            unlinkat(dirfd(entries.get()), entry->d_name, 0) == 0) {
            printf("removed %s/%s, left over from an interrupted save\n", folder.c_str(),
                   entry->d_name);
        }
    }
}

}  // namespace

bool IsStaleTemporaryFile(const std::string& entryName, const std::string& fileName,
                          const struct stat& status, uid_t user, time_t now) {
    return IsTemporaryName(entryName, fileName) && S_ISREG(status.st_mode) &&
           status.st_uid == user && now - status.st_mtime > _STALE_TEMPORARY_AGE_S;
}

TextFileReading ReadTextFileLines(const std::string& path, std::vector<std::string>& lines) {
    // Lines are streamed, so memory stays bounded without a limit on the file's size.
    const RegularFileOpening opening = OpenRegularFile(path, _ANY_FILE_SIZE);
    if (opening.status == REGULARFILE_ABSENT) {
        return TextFileReading{TEXTFILE_ABSENT, ""};
    }
    if (opening.status == REGULARFILE_REFUSED) {
        return TextFileReading{TEXTFILE_REFUSED, opening.reason};
    }
    std::vector<std::string> read;
    if (!ReadLines(opening.file.Get(), read)) {
        return TextFileReading{TEXTFILE_REFUSED, std::strerror(errno)};
    }
    lines.insert(lines.end(), std::make_move_iterator(read.begin()),
                 std::make_move_iterator(read.end()));
    return TextFileReading{TEXTFILE_READ, ""};
}

std::string ReplaceTextFile(const std::string& path, const std::string& text) {
    ReplaceTarget target;
    std::string failure = FindReplaceTarget(path, target);
    if (!failure.empty()) {
        return failure;
    }
    RemoveStaleTemporaryFiles(target.path);
    // A new file gets the umask's default; a replaced one its old permissions, set before
    // anything is written.
    std::string temporary;
    FileDescriptor file(CreateTemporaryFile(target.path, target.exists ? 0600 : 0666, temporary));
    if (file.Get() < 0) {
        return std::strerror(errno);
    }
    failure = WriteAndSync(file, target, text);
    if (failure.empty() && std::rename(temporary.c_str(), target.path.c_str()) != 0) {
        failure = std::strerror(errno);
    }
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return failure;
    }
    SyncFolderOf(target.path);
    return "";
}

}  // namespace lumo
