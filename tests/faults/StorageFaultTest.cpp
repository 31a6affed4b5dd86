/*
 * Damages or blocks the files that the client works with, and checks that the game stays playable,
 * reports the trouble and keeps what was stored. The damage is done to real files in temporary
 * folders, by cutting, overwriting or enlarging them, or by a process-wide limit on file size.
 * Random places and bytes come from the dice that the tests share.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "faults/Faults.h"

namespace fs = std::filesystem;

namespace {

/// While it lives, no file can grow, as on a full disk.
class FullDisk {
public:
    // Only the soft limit drops to 0. The hard limit stays, because a process without privileges
    // could not raise it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    // The limit goes back first; with the old handler in place too early, a write could still
    // raise SIGXFSZ, which by default ends the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Initialised before the constructor's body runs, so the signal is already ignored when the
    // limit drops, and a write fails with an error instead.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageFaultTest : public ClientTest {
protected:
    void expectPlayable() {
        signInAsDemo();
        EXPECT_TRUE(canTap("menu.menubtn3"));
        EXPECT_NE(audio.track(), "") << "the default settings hold";
    }

    // The file must exist. Opening it for both reading and writing keeps its contents. Writing may
    // run past the end: 300 bytes from offset 50 of a 100-byte file leave 350.
    void overwrite(const fs::path& file, int bytes) {
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(dice.below(fs::file_size(file)));
        for (int i = 0; i < bytes; ++i) {
            stream.put(static_cast<char>(dice.below(256)));
        }
    }

    Dice dice{"storage"};
};

TEST_F(StorageFaultTest, DamagedFilesGiveTheDefaults) {
    signInAsDemo();
    // 0 stands for halving the file, so 101 bytes become 50; the other values are counts of random
    // bytes.
    for (const int bytes : {0, 1, 300}) {
        for (const auto& file : fs::directory_iterator(dataFolder.path())) {
            bytes == 0 ? fs::resize_file(file, fs::file_size(file) / 2) : overwrite(file, bytes);
        }
        signInAsDemo();
        EXPECT_TRUE(canTap("menu.menubtn3"));
    }
    expectNoSecretKept(*this);
}

TEST_F(StorageFaultTest, AStoreTooLargeToReadIsLeftAsItIs) {
    signInAsDemo();
    // Sparse, so that it takes no room on the disk.
    constexpr std::uintmax_t kTooLarge = 64 << 20;
    std::vector<fs::path> stores;
    for (const auto& file : fs::directory_iterator(dataFolder.path())) {
        if (file.path().extension() != ".json") continue;
        fs::resize_file(file, kTooLarge);
        stores.push_back(file);
    }
    // Without a store the loop below would pass without checking anything.
    ASSERT_FALSE(stores.empty());
    launch();
    for (const fs::path& store : stores) {
        EXPECT_EQ(fs::file_size(store), kTooLarge) << store.filename();
    }
    EXPECT_THAT(log.containing("login.json is damaged"), testing::Not(testing::IsEmpty()));
}

TEST_F(StorageFaultTest, AFolderThatTakesNoWritesCostsOnlyTheRememberedLogin) {
    // Permissions do not stop root, but a folder below a file does.
    std::ofstream(dataFolder.path() + "file").put('x');
    storage = Storage(dataFolder.path() + "file/data");
    expectPlayable();
    EXPECT_FALSE(log.problems.empty());
}

TEST_F(StorageFaultTest, AFullDiskLosesNothingThatWasStored) {
    signInAsDemo();
    const std::string stored = dataFolder.allBytes();
    {
        const FullDisk full;
        expectPlayable();
    }
    EXPECT_EQ(dataFolder.allBytes().size(), stored.size());
    launch();
    EXPECT_EQ(fields().at(1)->text(), "demo123");
}

TEST_F(StorageFaultTest, ADamagedPackageIsReportedByName) {
    useStandin();
    for (const char* name : {"CardChar", "CardFight", "CardSound", "CardOther"}) {
        const TempFolder installed;
        const std::string victim = name + std::string(".pack");
        for (const auto& package : fs::directory_iterator(packageFolder())) {
            const fs::path copy = installed.path() / package.path().filename();
            // Only the victim is copied, since it is about to be overwritten. Writing through a
            // link would damage the real package.
            copy.filename() == victim ? fs::copy(package, copy) : fs::create_symlink(package, copy);
        }
        overwrite(installed.path() + victim, 2000);
        launch();
        // Problems from the launch are dropped, so that exactly one must follow, naming the
        // victim.
        log.problems.clear();
        Runtime::current().installFolder = installed.path();
        tap("login.btnfreelogin");
        waitUntil([&] { return !log.problems.empty(); });
        EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr(victim)));
        EXPECT_THAT(toast(), testing::HasSubstr(name));
    }
}

}  // namespace
