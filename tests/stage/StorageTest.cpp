/*
 * Exercises file storage and the two things built on it, a key-value store and sealed secrets, in
 * a temporary folder made for each test. Failures show as empty results and, in some tests, as a
 * line in the captured log.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/io/LocalStore.h"
#include "platform/io/Secrets.h"
#include "platform/io/Storage.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The members depend on each other in the order of declaration: the folder lies in temp, and the
// storage opens the folder.
class Stores : public testing::Test {
protected:
    TempFolder temp;
    const fs::path folder = fs::path(temp.path()) / "data";
    Storage storage{folder};
    CapturedLog log;
};

TEST_F(Stores, AWriteReplacesTheFileInsteadOfChangingIt) {
    ASSERT_TRUE(storage.write("images/a", "old"));
    // A second name for the same file. Writing in place would change both names; replacing the
    // file leaves the link with "old".
    fs::create_hard_link(folder / "images/a", folder / "link");
    ASSERT_TRUE(storage.write("images/a", "new"));

    EXPECT_EQ(storage.read("images/a"), "new");
    EXPECT_EQ(storage.read("link"), "old");
    EXPECT_EQ(fs::status(folder / "images/a").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Stores, NoNameLeavesTheFolder) {
    // Puts a real file beside the folder, so that a name that got out would find something to read
    // or overwrite.
    Storage(temp.path()).write("outside", "kept");
    storage.write("a/b", "");
    for (const std::string& name : std::vector<std::string>{"",
                                                            ".",
                                                            "../outside",
                                                            "a/../../outside",
                                                            "..\\outside",
                                                            folder.parent_path() / "outside",
                                                            {"a/b\0c", 5}}) {
        EXPECT_FALSE(storage.write(name, "lost")) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_FALSE(storage.read(name)) << name;
    }
    EXPECT_EQ(Storage(temp.path()).read("outside"), "kept");
}

TEST_F(Stores, AFailedWriteIsReportedAndLeavesNothingBehind) {
    // 300 characters are more than the 255 bytes that common file systems allow in a name.
    EXPECT_FALSE(storage.write(std::string(300, 'x'), "bytes"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Stores, OnlyWhatIsFlushedLasts) {
    LocalStore store(storage, "login");
    store.set("name", "兰\"贵人");
    store.set("zone", "007");
    store.set("gone", "1");
    store.remove("gone");
    ASSERT_TRUE(store.flush());
    // Clears the store without a flush, so the file must still hold the earlier values. The quote
    // and the leading zeros of 007 must survive it too.
    store.clear();

    const LocalStore reopened(storage, "login");
    EXPECT_EQ(reopened.get("name"), "兰\"贵人");
    EXPECT_EQ(reopened.get("zone"), "007");
    EXPECT_FALSE(reopened.get("gone"));
}

TEST_F(Stores, ADamagedStoreOpensEmpty) {
    // The JSON breaks off in the middle of a key, so even the complete name before it is dropped.
    storage.write("login.json", R"({"name": "a", "zo)");
    EXPECT_FALSE(LocalStore(storage, "login").get("name"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Stores, ASecretOpensOnlyUnchangedAndWithItsOwnKey) {
    const std::string sealed = Secrets::protect(storage, "密码123").value();
    // The same text sealed twice must differ, so equal secrets cannot be told from their sealed
    // form.
    EXPECT_NE(Secrets::protect(storage, "密码123"), sealed);
    EXPECT_EQ(Secrets::unprotect(storage, sealed), "密码123");

    std::string changed = sealed;
    // Swaps one character for another that surely differs: A becomes B, and anything else becomes
    // A.
    changed[40] = changed[40] == 'A' ? 'B' : 'A';
    for (const std::string& damaged : {changed, sealed.substr(0, 8), std::string("密码123")}) {
        EXPECT_FALSE(Secrets::unprotect(storage, damaged)) << damaged;
    }
    Storage elsewhere(folder / "other");
    // Sealing something first gives the other folder a key, so what fails next is the wrong key
    // and not a lacking one.
    ASSERT_TRUE(Secrets::protect(elsewhere, ""));
    EXPECT_FALSE(Secrets::unprotect(elsewhere, sealed));
}

TEST_F(Stores, NothingIsSealedWithAKeyThatCannotBeKept) {
    storage.write("file", "");
    // A regular file stands where the storage needs a folder, so no key can be written there.
    Storage blocked(folder / "file");
    EXPECT_FALSE(Secrets::protect(blocked, "密码123"));
}

}  // namespace
