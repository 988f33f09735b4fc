#ifndef TESTS_COMMON_TEMPFOLDER_H
#define TESTS_COMMON_TEMPFOLDER_H

#include <string>
#include <vector>

// A fresh folder under the system's temporary directory, removed with everything in it on
// destruction. Throws when it cannot be made, so a test never writes elsewhere instead.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "pendra_test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& GetFolder() const { return folder; }
    // The full path of a file name inside the folder.
    std::string File(const std::string& name) const { return folder + "/" + name; }
    // The names of what the folder holds now, in directory order.
    std::vector<std::string> Entries() const;

private:
    std::string folder;
};

#endif
