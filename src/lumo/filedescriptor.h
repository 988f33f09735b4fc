#ifndef LUMO_FILEDESCRIPTOR_H
#define LUMO_FILEDESCRIPTOR_H

#include <unistd.h>

namespace lumo {

/// Owns a POSIX file descriptor (-1 for none) and closes it when it goes out of scope.
class FileDescriptor {
public:
    /// Takes ownership of descriptor; -1 holds nothing.
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    /// Closes the descriptor it holds.
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    /// Takes over other's descriptor; other holds none afterwards.
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(other.Release()) {}
    /// Closes its own descriptor and takes over other's.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            descriptor = other.Release();
        }
        return *this;
    }

    /// The descriptor, still owned; -1 when there is none.
    int Get() const { return descriptor; }
    /// Hands the descriptor over to the caller, who closes it from now on.
    int Release() {
        const int released = descriptor;
        descriptor = -1;
        return released;
    }
    /// Closes now; false when close failed, which can be the first sign of a write that did not
    /// reach the disk.
    bool Close() {
        const int closing = Release();
        return closing < 0 || close(closing) == 0;
    }

private:
    int descriptor;
};

}  // namespace lumo

#endif
