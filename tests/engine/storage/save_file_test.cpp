/*
 * Checks the exact text that SaveFile writes, how it reads damaged or foreign content, and whether
 * a failed or interrupted write can spoil what was stored before. Tests plant raw text with Write
 * or save through one SaveFile, then open a second one on the same path, so that the answer comes
 * from the disk and not from memory.
 */
#include "engine/storage/save_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/game_test.h"

namespace engine {
namespace {

// The values are neither zero nor consecutive, so the keys 10 and 200 in the file can only be the
// underlying numbers.
enum class Flavour { Mint = 10, Plum = 200 };

class SaveFiles : public GameTest {
protected:
    const std::string path = options.SaveFolder + "/progress.sav";

    void Write(const std::string& text) const { std::ofstream(path) << text; }
};

TEST_F(SaveFiles, AreWrittenLastEntryFirstWithBareEnumerationKeys) {
    SaveFile file(path);
    file.Save("Money", 1.0f);
    file.Save("Flavours", std::map<Flavour, bool>{{Flavour::Mint, true}, {Flavour::Plum, false}});
    // Saving the key again replaces its value, so the file holds a single Money entry.
    file.Save("Money", 80.1f);

    const std::string tag = SaveCodec<std::map<Flavour, bool>>::Tag();
    EXPECT_EQ(FileText(path),
              "{\n\t\"Money\" : {\n\t\t\"__type\" : \"float\",\n\t\t\"value\" : 80.1\n\t},\n"
              "\t\"Flavours\" : {\n\t\t\"__type\" : \"" +
                  tag +
                  "\",\n\t\t\"value\" : {\n"
                  "\t\t\t10 : true,\n\t\t\t200 : false\n\t\t}\n\t}\n}");
    EXPECT_TRUE((SaveFile(path).Load<std::map<Flavour, bool>>("Flavours").at(Flavour::Mint)));
}

TEST_F(SaveFiles, ABadValueFallsBackAndUnknownKeysAreKept) {
    // Text, Half, Bare and List each fail to be an int in a different way: a string, a fraction, a
    // number without its wrapping object, and an array. 1e999 is too large for a float.
    Write(R"({"Text": {"value": "3"}, "Half": {"value": 2.5}, "Huge": {"value": 1e999}, "NaN": {"value": NaN},
              "Bare": 3, "List": {"value": [1, "two", 3]}, "Theirs": {"value": ["caf\u00e9 \"x\"", 1.50]}})");
    SaveFile file(path);
    for (const char* key : {"Text", "Half", "Bare", "List"}) EXPECT_EQ(file.Load(key, 7), 7) << key;
    for (const char* key : {"Huge", "NaN"}) EXPECT_EQ(file.Load(key, 7.0f), 7) << key;
    // 2.5 lies outside 0 to 2 and gives the fallback 1. It is not clamped to 2.
    EXPECT_EQ(file.LoadInRange("Half", 1.0f, 0, 2), 1);
    // An unsuitable element is dropped without losing the rest of the list.
    EXPECT_EQ(file.Load<std::vector<int>>("List"), (std::vector{1, 3}));

    file.Save("Ours", true);
    EXPECT_EQ(SaveFile(path).Load<std::vector<std::string>>("Theirs"), std::vector<std::string>{"café \"x\""});
    // Rewriting the file for another key keeps the number as 1.50. Parsing and printing it again
    // could have given 1.5.
    EXPECT_NE(FileText(path).find("1.50"), std::string::npos);
}

TEST_F(SaveFiles, AnUnreadableOneIsSetAsideWithoutOverwritingAnEarlierOne) {
    // Empty, cut short, not UTF-8, not an object, and nested so deeply that a parser recursing
    // without a limit could exhaust the stack.
    const std::string cases[] = {"", R"({"Day": {"value": 3)", "\xFF\xFE junk", "[1]", std::string(100'000, '[')};
    for (const std::string& text : cases) {
        Write(text);
        EXPECT_FALSE(SaveFile(path).KeyExists("Day"));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(TakeErrors().size(), std::size(cases));
    EXPECT_EQ(FileText(path + ".damaged"), cases[0]);
    EXPECT_EQ(FileText(path + ".damaged.2"), cases[1]);
}

TEST_F(SaveFiles, AFullDiskLeavesTheOldFileAndTheNextCommitCatchesUp) {
    SaveFile file(path);
    file.Save("Day", 1);
    // Writing to /dev/full fails as on a full disk. The link sits at the temporary path, so the
    // failure comes before the real file is replaced.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    file.Save("Day", 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(SaveFile(path).Load("Day", 0), 1);

    // Saving a different key also writes the Day that failed earlier, since the value 2 stayed in
    // memory.
    file.Save("Other", true);
    EXPECT_EQ(SaveFile(path).Load("Day", 0), 2);
}

TEST_F(SaveFiles, AKillAtAnyMomentLeavesOneWholeCommit) {
    const auto commit = [](SaveFile& file, int n) {
        file.Together([&] {
            file.Save("First", n);
            file.Save("Bulk", std::vector<int>(200, n));
            file.Save("Last", n);
        });
    };
    SaveFile file(path);
    commit(file, 0);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child has writer equal to 0, so it commits until it is killed, while the parent
        // skips the loop.
        for (int n = 1; writer == 0; ++n) commit(file, n);
        // The delay grows from 500 to 15,983 microseconds over the rounds, so the kills fall at
        // different points of a commit.
        usleep(useconds_t(500 + round * 397));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SaveFile left(path);
        // The fallbacks differ, so a file with neither key fails as well as one holding a mixed
        // commit.
        ASSERT_EQ(left.Load("First", -1), left.Load("Last", -2));
    }
}

}  // namespace
}  // namespace engine
