/*
 * Checks lumo::Properties and file_to_vector. Properties is a store of string keys and values,
 * read from and written to a configuration text whose lines hold a quoted key and a quoted value;
 * file_to_vector reads a file's lines. LoadFile merges into the store with later lines winning and
 * skips lines past a length limit. It reports on stdout any file that is missing, unreadable or
 * not regular, and leaves the store as it was. SaveFile writes the entries sorted by bytes and
 * leaves out those the format cannot hold. A failed save leaves the old file and no extra entry,
 * and a save keeps links and permissions. SaveCurrentFile saves to the path of the last LoadFile
 * unless KeepCurrentFileUnchanged was called.
 */
#include "lumo/properties.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/childrun.h"
#include "common/stdoutcapture.h"
#include "common/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using lumo::Properties;

// Binary mode keeps "\r\n" and every other byte exactly as given, which the carriage-return cases
// depend on.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each call writes pendra.config in the given folder afresh and loads it into an empty store.
Properties LoadText(const TempFolder& folder, const std::string& text) {
    const std::string path = folder.File("pendra.config");
    WriteText(path, text);
    Properties properties;
    properties.LoadFile(path);
    return properties;
}

TEST(Properties, LoadReadsOnlyLinesWithKeyAndValueInQuotes) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;  // null: the line is not a property
    };
    // The cases fix the parsing rules. The first two quoted strings on a line are the key and the
    // value. Text before the first quote, between the strings and after them is ignored, so a line
    // starting with # still counts. Spaces inside quotes are kept, and every carriage return is
    // dropped, even inside quotes. An empty key, an empty value or an unclosed quote gives no
    // property.
    const Case cases[] = {
        {"\"graphics_resolution_custom_width\" \"1280\"", "graphics_resolution_custom_width",
         "1280"},
        {"\"graphics_resolution_custom_width\" \"1280\"\r", "graphics_resolution_custom_width",
         "1280"},
        {"\"k\r\" \"v\rw\"", "k", "vw"},
        {"# \"a\" \"b\"", "a", "b"},
        {"\"a\"=\"b\" trailing \"text\"", "a", "b"},
        {"\" spaced key \" \" spaced value \"", " spaced key ", " spaced value "},
        {"\"a\"\"b\"", "a", "b"},
        {"width=640", "width", nullptr},
        {"\"a\" \"\"", "a", nullptr},
        {"\"\" \"b\"", "", nullptr},
        {"\"a\" \"b", "a", nullptr},
        {"\"a\"", "a", nullptr},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        const Properties properties = LoadText(folder, std::string(c.line) + "\n");
        // For lines that are not properties the key column is unused; only an empty store is
        // checked.
        if (c.value == nullptr) {
            EXPECT_TRUE(properties.GetProperties().empty());
        } else {
            EXPECT_EQ(1u, properties.GetProperties().size());
            EXPECT_EQ(c.value, properties.Get(c.key, "absent"));
        }
    }
}

TEST(Properties, LaterLineWins) {
    TempFolder folder;
    // Key a appears twice; the later value 3 replaces 1 without disturbing b.
    const Properties properties = LoadText(folder, "\"a\" \"1\"\n\"b\" \"2\"\n\"a\" \"3\"");
    EXPECT_EQ("3", properties.Get("a", ""));
    EXPECT_EQ("2", properties.Get("b", ""));
}

TEST(Properties, LoadKeepsEntriesTheFileDoesNotSet) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    WriteText(path, "\"a\" \"from file\"\r\n\"b\" \"2\"\r\n");
    Properties properties;
    properties.Set("a", std::string("old"));
    properties.Set("c", std::string("kept"));
    // The file sets a and b, while c, set beforehand, survives, so loading merges rather than
    // clears.
    properties.LoadFile(path);
    EXPECT_EQ("from file", properties.Get("a", ""));
    EXPECT_EQ("2", properties.Get("b", ""));
    EXPECT_EQ("kept", properties.Get("c", ""));
}

TEST(Properties, OverlongLineIsSkippedAndReadingGoesOn) {
    TempFolder folder;
    // 32767 characters is one past the longest line that is read. The line holding the long value
    // is longer still, at 32773 characters. Both are skipped without ending the read.
    const std::string filler(32767, 'x');
    const Properties properties = LoadText(
        folder, "\"before\" \"1\"\n" + filler + "\n\"long\" \"" + filler + "\"\n\"after\" \"2\"\n");
    EXPECT_EQ("1", properties.Get("before", ""));
    EXPECT_FALSE(properties.Exists("long"));
    EXPECT_EQ("2", properties.Get("after", ""));
    EXPECT_EQ(2u, properties.GetProperties().size());
}

TEST(Properties, LongestReadableLineIsStillAProperty) {
    TempFolder folder;
    // Quotes, key and space take 6 characters: the whole line is 32766 long.
    const std::string value(32760, 'v');
    // The trailing carriage return does not count toward the limit.
    const Properties properties = LoadText(folder, "\"k\" \"" + value + "\"\r\n");
    EXPECT_EQ(value, properties.Get("k", ""));
}

TEST(Properties, MissingFileIsReportedAndLeavesTheStore) {
    TempFolder folder;
    const std::string path = folder.File("missing.config");
    Properties properties;
    properties.Set("a", std::string("1"));
    // The message covers a missing file; the store keeps a, and typed getters fall back to their
    // defaults.
    testing::internal::CaptureStdout();
    properties.LoadFile(path);
    EXPECT_EQ("file not found or empty! " + path + "\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ("1", properties.Get("a", ""));
    EXPECT_EQ(640, properties.GetInt("graphics_resolution_custom_width", 640));
}

TEST(Properties, EmptyFileLoadsSilently) {
    TempFolder folder;
    const std::string path = folder.File("empty.config");
    WriteText(path, "");
    Properties properties;
    testing::internal::CaptureStdout();
    // An empty file prints nothing and adds nothing, despite the wording of the missing-file
    // message.
    properties.LoadFile(path);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_TRUE(properties.GetProperties().empty());
}

TEST(FileToVector, AppendsLinesWithoutCarriageReturns) {
    TempFolder folder;
    const std::string path = folder.File("lines.txt");
    WriteText(path, "one\r\n\r\nt\rwo\nlast without line feed");
    std::vector<std::string> lines = {"already there"};
    // Lines are appended after what the vector already holds. Both "\r\n" and the lone \r inside
    // "t\rwo" are removed, the empty line is kept, and the last line needs no line feed.
    lumo::file_to_vector(path, lines);
    const std::vector<std::string> expected = {"already there", "one", "", "two",
                                               "last without line feed"};
    EXPECT_EQ(expected, lines);
}

TEST(FileToVector, SkipsLinesAboveTheLimitAndReadsOn) {
    TempFolder folder;
    const std::string path = folder.File("lines.txt");
    const std::string longest(32766, 'x');
    // Carriage returns do not count: they are gone before the length is checked.
    WriteText(path, "first\n" + longest + "\r\n" + longest + "y\nlast\n" + longest + "yz");
    std::vector<std::string> lines;
    lumo::file_to_vector(path, lines);
    const std::vector<std::string> expected = {"first", longest, "last"};
    EXPECT_EQ(expected, lines);
}

TEST(Properties, EndlessLineIsReadInBoundedMemory) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    // 256 MB without a line feed between two properties; sparse, so the disk holds almost none.
    constexpr off_t size = off_t{256} << 20;
    WriteText(path, "\"before\" \"1\"\n");
    ASSERT_EQ(0, truncate(path.c_str(), size));
    std::ofstream(path, std::ios::binary | std::ios::app) << "\n\"after\" \"2\"\n";

    // The load runs in a child process, which prints the two values and the growth of its peak
    // resident size, ru_maxrss, counted in kilobytes on Linux.
    const ChildRun run = RunInChild(false, [&] {
        rusage before;
        getrusage(RUSAGE_SELF, &before);
        Properties properties;
        properties.LoadFile(path);
        rusage after;
        getrusage(RUSAGE_SELF, &after);
        printf("%s %s %ld\n", properties.Get("before", "-").c_str(),
               properties.Get("after", "-").c_str(), after.ru_maxrss - before.ru_maxrss);
    });
    ASSERT_EQ(0, run.exitCode);
    std::istringstream output(run.output);
    std::string before;
    std::string after;
    long grown_kB = -1;
    output >> before >> after >> grown_kB;
    EXPECT_EQ("1", before);
    EXPECT_EQ("2", after);
    EXPECT_GE(grown_kB, 0) << run.output;
    // 64 MiB is a quarter of the endless line, so a load that held the line whole would fail this
    // check.
    EXPECT_LT(grown_kB, 64 * 1024) << "peak memory grew by " << grown_kB << " kB";
}

TEST(Properties, SetFloatWritesLikeADefaultStream) {
    struct Case {
        float value;
        const char* text;
    };
    // Matches a default std::ostream, which keeps six significant digits: 1234567 becomes
    // 1.23457e+06, and an exponent takes at least two digits, as in 1e-05.
    const Case cases[] = {{640.0f, "640"},   {-1.0f, "-1"},       {0.25f, "0.25"},
                          {1280.0f, "1280"}, {0.1f, "0.1"},       {1234567.0f, "1.23457e+06"},
                          {1e-5f, "1e-05"},  {2.5e6f, "2.5e+06"}, {0.0f, "0"}};
    for (const Case& c : cases) {
        Properties properties;
        properties.Set("k", c.value);
        EXPECT_EQ(c.text, properties.Get("k", "")) << c.value;
    }
}

TEST(Properties, GetIntFloorsAndClampsToTheIntRange) {
    struct Case {
        const char* text;
        int expected;
    };
    // The text is read as a floating number and floored, not truncated, so "-0.5" gives -1 and
    // "2.7" gives 2. A leading number is enough, so "12abc" gives 12. No number gives 0, NaN gives
    // 0, and anything beyond the int range, infinities included, clamps to INT_MAX or INT_MIN.
    const Case cases[] = {
        {"640", 640},
        {"-1", -1},
        {"2.7", 2},
        {"-0.5", -1},
        {"12abc", 12},
        {"abc", 0},
        {"1e30", INT_MAX},
        {"-1e30", INT_MIN},
        {"inf", INT_MAX},
        {"-inf", INT_MIN},
        {"nan", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649.5", INT_MIN},
    };
    for (const Case& c : cases) {
        Properties properties;
        properties.Set("k", std::string(c.text));
        EXPECT_EQ(c.expected, properties.GetInt("k", 5)) << c.text;
    }
}

TEST(Properties, TypedGettersUseTheDefaultOnlyForAbsentKeys) {
    Properties properties;
    EXPECT_EQ(5, properties.GetInt("absent", 5));
    EXPECT_EQ(2.5f, properties.GetFloat("absent", 2.5f));
    EXPECT_TRUE(properties.GetBool("absent", true));
    const std::string fallback = "fallback";
    // With the key absent, Get returns a reference to the default object itself, so the result
    // stays valid only while that object lives.
    EXPECT_EQ(&fallback, &properties.Get("absent", fallback));

    properties.Set("word", std::string("abc"));
    // A present but unreadable value gives 0, not the default.
    EXPECT_EQ(0, properties.GetInt("word", 5));
    EXPECT_EQ(0.0f, properties.GetFloat("word", 2.5f));
    properties.Set("w", 1280.0f);
    EXPECT_EQ(1280, properties.GetInt("w", 0));
    properties.Set("d", -1.0f);
    EXPECT_EQ(-1, properties.GetInt("d", 5));
    properties.Set("f", std::string("0.75xyz"));
    // GetFloat, like GetInt, reads a leading number and ignores the rest.
    EXPECT_EQ(0.75f, properties.GetFloat("f", 0.0f));
}

TEST(Properties, GetBoolIsTrueOnlyForLowerCaseTrue) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Only the exact lower-case text true reads as true; any other present value, TRUE and 1
    // included, is false rather than the default.
    const Case cases[] = {{"true", true},  {"false", false}, {"TRUE", false},
                          {"True", false}, {"1", false},     {"yes", false}};
    for (const Case& c : cases) {
        Properties properties;
        properties.Set("k", std::string(c.text));
        EXPECT_EQ(c.expected, properties.GetBool("k", true)) << c.text;
    }
    Properties properties;
    properties.SetBool("on", true);
    properties.SetBool("off", false);
    EXPECT_EQ("true", properties.Get("on", ""));
    EXPECT_EQ("false", properties.Get("off", ""));
}

TEST(Properties, SetReplacesAndRemoveErases) {
    Properties properties;
    properties.Set("k", std::string("1"));
    properties.Set("k", std::string("2"));
    EXPECT_EQ("2", properties.Get("k", ""));
    EXPECT_TRUE(properties.Exists("k"));
    properties.Remove("k");
    EXPECT_FALSE(properties.Exists("k"));
    // Removing an absent key is quiet and leaves the store empty.
    properties.Remove("k");
    EXPECT_TRUE(properties.GetProperties().empty());
}

TEST(Properties, AddPropertiesKeepsExistingValuesAndReportsThem) {
    Properties target;
    target.Set("shared", std::string("mine"));
    target.Set("own", std::string("1"));
    Properties other;
    other.Set("shared", std::string("theirs"));
    other.Set("new", std::string("2"));

    testing::internal::CaptureStdout();
    // A key held by both stores keeps the target's value and prints one line; a null source adds
    // nothing and prints nothing.
    target.AddProperties(other);
    target.AddProperties(nullptr);
    EXPECT_EQ("property shared already defined\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ("mine", target.Get("shared", ""));
    EXPECT_EQ("2", target.Get("new", ""));
    EXPECT_EQ(3u, target.GetProperties().size());

    Properties copy;
    // Into an empty store, every entry is copied unchanged.
    copy.AddProperties(&other);
    EXPECT_EQ(other.GetProperties(), copy.GetProperties());
}

TEST(Properties, SaveWritesEntriesSortedByBytes) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    Properties properties;
    properties.Set("a", std::string("lower"));
    properties.Set("Z", std::string("upper"));
    properties.Set("\xc3\xa9t\xc3\xa9", std::string("beyond ASCII"));
    properties.Set("_", std::string("underscore"));
    properties.SaveFile(path);
    // Byte order as std::string compares: Z (0x5A), then _ (0x5F), then a (0x61), then the key
    // whose first byte is 0xC3, compared as unsigned.
    EXPECT_EQ(
        "\"Z\" \"upper\"\n\"_\" \"underscore\"\n\"a\" \"lower\"\n\"\xc3\xa9t\xc3\xa9\" \"beyond "
        "ASCII\"\n",
        ReadText(path));
    const std::vector<std::string> onlyTheFile = {"pendra.config"};
    // Only the configuration remains, so the save leaves no other entry behind.
    EXPECT_EQ(onlyTheFile, folder.Entries());

    testing::internal::CaptureStdout();
    properties.Print();
    // Print writes exactly the text SaveFile wrote.
    EXPECT_EQ(ReadText(path), testing::internal::GetCapturedStdout());
}

TEST(Properties, SaveAndLoadKeepEveryNonEmptyEntry) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    Properties saved;
    saved.Set("graphics_resolution_custom_width", 1280.0f);
    saved.Set("graphics_resolution_fullscreendisplay", -1.0f);
    saved.Set("with spaces", std::string(" a b "));
    saved.Set("empty", std::string(""));
    saved.SaveFile(path);

    Properties loaded;
    loaded.LoadFile(path);
    Properties expected = saved;
    // Floats come back as the texts "1280" and "-1", and spaces inside values survive; only the
    // empty value is lost, since loading rejects empty values.
    expected.Remove("empty");
    EXPECT_EQ(expected.GetProperties(), loaded.GetProperties());
}

TEST(Properties, SaveLeavesOutEntriesTheFormatCannotHoldAndKeepsTheOthers) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    Properties saved;
    saved.Set("a", std::string("good"));
    // Written as they are, these would read back as a = " " and a = "evil".
    saved.Set("a\"", std::string("v"));
    saved.Set("b", std::string("x\n\"a\" \"evil\""));
    saved.Set("c\r", std::string("v"));
    saved.Set("d", std::string("kept"));
    EXPECT_EQ(
        "property a\" not saved: it holds a double quote or line break\n"
        "property b not saved: it holds a double quote or line break\n"
        "property c\r not saved: it holds a double quote or line break\n",
        PrintedBy([&] { saved.SaveFile(path); }));
    // Entries holding a double quote, \n or \r are left out, each with one line of output, and the
    // rest are written; Print applies the same filter.
    EXPECT_EQ("\"a\" \"good\"\n\"d\" \"kept\"\n", ReadText(path));
    EXPECT_EQ(ReadText(path), PrintedBy([&] { saved.Print(); }));
}

TEST(Properties, SaveCurrentFileWritesToTheLoadedPath) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    WriteText(path, "# comment\n\"b\" \"2\"\n\"a\" \"1\"\n");
    Properties properties;
    properties.LoadFile(path);
    properties.Set("c", 3.0f);
    properties.SaveCurrentFile();
    // The comment line is not kept, the entries come out sorted, and the float 3 is written as 3.
    EXPECT_EQ("\"a\" \"1\"\n\"b\" \"2\"\n\"c\" \"3\"\n", ReadText(path));

    // A path that could not be read is still the one to save to.
    const std::string created = folder.File("created.config");
    Properties fresh;
    testing::internal::CaptureStdout();
    // The load fails and prints its message, which is captured and dropped here; the path is still
    // remembered, and the save creates the file.
    fresh.LoadFile(created);
    testing::internal::GetCapturedStdout();
    fresh.Set("x", std::string("y"));
    fresh.SaveCurrentFile();
    EXPECT_EQ("\"x\" \"y\"\n", ReadText(created));
}

TEST(Properties, KeptFileIsNeitherWrittenNorCreated) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    WriteText(path, "\"a\" \"1\"\n");
    const std::string absent = folder.File("absent.config");
    for (const std::string& file : {path, absent}) {
        Properties properties;
        testing::internal::CaptureStdout();
        properties.LoadFile(file);
        testing::internal::GetCapturedStdout();
        // Called after LoadFile, for an existing file and an absent one alike, this makes
        // SaveCurrentFile write nothing and create nothing.
        properties.KeepCurrentFileUnchanged();
        properties.Set("a", 2.0f);
        properties.SaveCurrentFile();
    }
    EXPECT_EQ("\"a\" \"1\"\n", ReadText(path));
    EXPECT_EQ(std::vector<std::string>{"pendra.config"}, folder.Entries());
}

TEST(Properties, SaveCurrentFileBeforeAnyLoadDoesNothing) {
    TempFolder folder;
    Properties properties;
    properties.Set("a", std::string("1"));
    testing::internal::CaptureStdout();
    // With no LoadFile there is no path, so there is no output and no file.
    properties.SaveCurrentFile();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(Properties, SaveIntoAFolderThatCannotBeWrittenIsReported) {
    TempFolder folder;
    const std::string regularFile = folder.File("not_a_folder");
    WriteText(regularFile, "x");
    // One path lies under a regular file and one under a missing folder. Each save must fail with
    // a single line that starts with the fixed prefix and the path, and the regular file keeps its
    // content.
    const std::string paths[] = {regularFile + "/pendra.config",
                                 folder.File("missing/pendra.config")};
    for (const std::string& path : paths) {
        Properties properties;
        properties.Set("a", std::string("1"));
        testing::internal::CaptureStdout();
        properties.SaveFile(path);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(0u, output.find("could not save configuration file " + path + ": ")) << output;
        EXPECT_EQ(1, std::count(output.begin(), output.end(), '\n')) << output;
        EXPECT_EQ('\n', output.back());
    }
    EXPECT_EQ("x", ReadText(regularFile));
}

TEST(Properties, FailedSaveLeavesTheOldFileAsItWas) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    const std::string old = "# hand-written\n\"a\" \"old\"\n";
    WriteText(path, old);
    Properties properties;
    properties.Set("a", std::string("new"));
    testing::internal::CaptureStdout();
    // Without a free file descriptor the save fails before the file is touched.
    rlimit saved;
    // A soft limit of zero open files makes any new descriptor fail; the limit is restored right
    // after the save so that capturing and reading can go on.
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit none = saved;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_NOFILE, &none);
    properties.SaveFile(path);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(path));
    EXPECT_EQ(old, ReadText(path));
}

TEST(Properties, DiskFullDuringSaveLeavesTheOldFileAndNoTemporary) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    const std::string old = "\"a\" \"old\"\n";
    WriteText(path, old);
    Properties properties;
    properties.Set("a", std::string(4096, 'n'));

    // A file size limit makes the write fail half-way, as a full disk would.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error instead. A 4096-byte value cannot fit in 100 bytes.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    testing::internal::CaptureStdout();
    properties.SaveFile(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(0u, output.find("could not save configuration file " + path + ": ")) << output;
    EXPECT_EQ(old, ReadText(path));
    // Neither a half-written file nor a temporary is left behind.
    const std::vector<std::string> onlyTheFile = {"pendra.config"};
    EXPECT_EQ(onlyTheFile, folder.Entries());
}

TEST(Properties, SaveReplacesTheFileALinkPointsToAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string target = folder.File("real.config");
    const std::string link = folder.File("pendra.config");
    WriteText(target, "\"a\" \"old\"\n");
    chmod(target.c_str(), 0600);
    fs::create_symlink(target, link);

    Properties properties;
    properties.Set("a", std::string("new"));
    properties.SaveFile(link);

    // The link stays a link, and the file it points to gets the new text while keeping mode 0600.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ("\"a\" \"new\"\n", ReadText(target));
    struct stat status;
    ASSERT_EQ(0, stat(target.c_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 07777u);
}

TEST(Properties, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
    struct Case {
        const char* name;
        void (*make)(const TempFolder& folder, const std::string& path);
    };
    // Each case puts something other than a regular file at the path, either directly or behind a
    // symbolic link.
    const Case cases[] = {
        {"FIFO", [](const TempFolder&, const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"link to a FIFO",
         [](const TempFolder& folder, const std::string& path) {
             mkfifo(folder.File("fifo").c_str(), 0600);
             fs::create_symlink(folder.File("fifo"), path);
         }},
        {"link to a device",
         [](const TempFolder&, const std::string& path) { fs::create_symlink("/dev/null", path); }},
        {"folder", [](const TempFolder&, const std::string& path) { fs::create_directory(path); }},
        {"link to a folder",
         [](const TempFolder& folder, const std::string& path) {
             fs::create_directory(folder.File("folder"));
             fs::create_symlink(folder.File("folder"), path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("pendra.config");
        c.make(folder, path);
        struct stat link;
        struct stat target;
        // lstat describes the path itself and stat what it leads to; both are recorded to show
        // afterwards that nothing was replaced.
        ASSERT_EQ(0, lstat(path.c_str(), &link));
        ASSERT_EQ(0, stat(path.c_str(), &target));
        const std::vector<std::string> entries = folder.Entries();

        Properties properties;
        properties.Set("kept", std::string("1"));
        // Loading reports the file type and keeps the store. SaveCurrentFile then writes and
        // prints nothing, while SaveFile reports the same reason.
        EXPECT_EQ("could not read configuration file " + path + ": not a regular file\n",
                  PrintedBy([&] { properties.LoadFile(path); }));
        EXPECT_EQ("1", properties.Get("kept", ""));
        properties.Set("a", std::string("new"));
        EXPECT_EQ("", PrintedBy([&] { properties.SaveCurrentFile(); }));
        EXPECT_EQ("could not save configuration file " + path + ": not a regular file\n",
                  PrintedBy([&] { properties.SaveFile(path); }));

        struct stat linkAfter;
        struct stat targetAfter;
        ASSERT_EQ(0, lstat(path.c_str(), &linkAfter));
        ASSERT_EQ(0, stat(path.c_str(), &targetAfter));
        // The path must keep its mode and inode, its target its mode and device number, and the
        // folder its entries.
        EXPECT_EQ(link.st_mode, linkAfter.st_mode);
        EXPECT_EQ(link.st_ino, linkAfter.st_ino);
        EXPECT_EQ(target.st_mode, targetAfter.st_mode);
        EXPECT_EQ(target.st_rdev, targetAfter.st_rdev);
        EXPECT_EQ(entries, folder.Entries());
    }
}

TEST(Properties, UnreadableFileIsReportedAndNeverReplaced) {
    TempFolder folder;
    // Anyone may replace files in the folder, so only the rule keeps the save away.
    chmod(folder.GetFolder().c_str(), 0777);
    const std::string path = folder.File("pendra.config");
    const std::string old = "\"graphics_resolution_custom_width\" \"1280\"\n";
    WriteText(path, old);
    // Mode 0 keeps every reader but root out.
    chmod(path.c_str(), 0);

    // The child gives up root, as the skip below shows, because root would read the file anyway.
    const ChildRun run = RunInChild(true, [&] {
        Properties properties;
        properties.LoadFile(path);
        printf("width %i\n", properties.GetInt("graphics_resolution_custom_width", 640));
        properties.Set("graphics_resolution_custom_width", 800.0f);
        properties.SaveCurrentFile();
    });
    if (run.exitCode == _CHILD_COULD_NOT_DROP_ROOT) {
        GTEST_SKIP() << "running as root and cannot become the user nobody to meet a file it "
                        "cannot read";
    }
    EXPECT_EQ(0, run.exitCode);
    // The read fails with Permission denied and the width falls back to 640. SaveCurrentFile then
    // prints nothing and leaves the file as it was, unlike a missing file, which it creates.
    EXPECT_EQ("could not read configuration file " + path + ": Permission denied\nwidth 640\n",
              run.output);
    // Restores read access so the old text can be checked.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(old, ReadText(path));
    const std::vector<std::string> onlyTheFile = {"pendra.config"};
    EXPECT_EQ(onlyTheFile, folder.Entries());
}

TEST(Properties, SaveNeverWritesThroughAFilePlantedNextToTheConfiguration) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    const std::string victim = folder.File("victim");
    WriteText(path, "\"a\" \"old\"\n");
    WriteText(victim, "untouched");
    // A link named like the configuration with .tmp added points at another file.
    fs::create_symlink(victim, path + ".tmp");
    Properties properties;
    properties.Set("a", std::string("new"));

    EXPECT_EQ("", PrintedBy([&] { properties.SaveFile(path); }));
    EXPECT_EQ("\"a\" \"new\"\n", ReadText(path));
    EXPECT_EQ("untouched", ReadText(victim));
    EXPECT_TRUE(fs::is_symlink(path + ".tmp"));
    // Only the configuration, the victim and the planted link remain.
    EXPECT_EQ(3u, folder.Entries().size());
}

TEST(Properties, SaveKeepsThePermissionsOfTheFileItReplaces) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    WriteText(path, "\"a\" \"old\"\n");
    chmod(path.c_str(), 0640);
    Properties properties;
    properties.Set("a", std::string("new"));
    properties.SaveFile(path);
    struct stat status;
    ASSERT_EQ(0, stat(path.c_str(), &status));
    // Mode 0640 survives the replacement.
    EXPECT_EQ(0640u, status.st_mode & 07777u);
    EXPECT_EQ("\"a\" \"new\"\n", ReadText(path));
}

}  // namespace
