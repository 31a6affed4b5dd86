#include <map>

#include <gtest/gtest.h>
#include <zip.h>

#include "platform/io/Package.h"
#include "platform/io/Storage.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

using Entries = std::map<std::string, std::string>;

class Packages : public testing::Test {
protected:
    std::shared_ptr<Package> pack(const Entries& entries) {
        zip_t* file = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            const auto index =
                zip_file_add(file, name.c_str(), zip_source_buffer(file, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(file, index, ZIP_CM_STORE, 0);
        }
        zip_close(file);
        return Package::open(path);
    }

    /// The given clips, and a picture "dot".
    std::shared_ptr<Package> packClips(const Entries& clips) {
        Entries entries{{"dot.png", "pixels"}};
        std::string index = R"({"dot": {"kind": "picture", "width": 2, "height": 3})";
        for (const auto& [name, json] : clips) {
            index += ", \"" + name + R"(": {"kind": "clip"})";
            entries[name + ".json"] = json;
        }
        entries["index.json"] = index + '}';
        return pack(entries);
    }

    /// Clips "0" to `last`, each of which holds the next one `copies` times.
    static Entries chainOfClips(int last, int copies) {
        Entries clips{{std::to_string(last), "{}"}};
        for (int link = 0; link < last; ++link) {
            std::string layers;
            for (int copy = 0; copy < copies; ++copy) {
                layers += R"({"clip": ")" + std::to_string(link + 1) + "\"},";
            }
            clips[std::to_string(link)] = R"({"layers": [)" + layers + "{}]}";
        }
        return clips;
    }

    TempFolder temp;
    Storage files{temp.path()};
    const std::string path = temp.path() + "Test.pack";
    CapturedLog log;
};

TEST_F(Packages, APictureIsSharedAndOutlivesItsPackage) {
    auto package = packClips({});
    const PictureData dot = package->picture("dot");
    EXPECT_EQ(package->picture("dot"), dot);
    EXPECT_FALSE(package->picture("other"));
    EXPECT_FALSE(package->timeline("dot"));
    package.reset();
    EXPECT_EQ(dot->size, (Size{2, 3}));
    EXPECT_EQ(dot->read(), "pixels");
}

TEST_F(Packages, KeysInheritWhatTheyLeaveOut) {
    const TimelineData clip = packClips({{"walk", R"({"frames": 1e12, "mask": [1, 2, 3, 4], "layers": [
        {"picture": "dot", "keys": [{"x": 5, "alpha": 0.5, "ease": "out"}, {"frame": 9, "y": 7}]},
        {"layers": [{"slot": "hand"}]}]})"}})
                                  ->timeline("walk");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames, 10'000);
    EXPECT_EQ(clip->mask, (Rect{1, 2, 3, 4}));
    const Timeline::Key& last = clip->layers.at(0).keys.at(1);
    EXPECT_EQ(last.position, (Point{5, 7}));
    EXPECT_EQ(last.alpha, 0.5);
    EXPECT_EQ(last.ease, Timeline::Ease::Out);
    EXPECT_EQ(clip->layers.at(1).layers.at(0).slot, "hand");
    EXPECT_EQ(clip->layers.at(1).keys.size(), 1u);
}

TEST_F(Packages, DamagedAndHostileClipsReadAsMissing) {
    const std::pair<const char*, Entries> cases[] = {
        {"not JSON", {{"0", "{"}}},
        {"missing picture", {{"0", R"({"layers": [{"picture": "gone"}]})"}}},
        {"cycle", {{"0", R"({"layers": [{"clip": "1"}]})"}, {"1", R"({"layers": [{"clip": "0"}]})"}}},
        {"too deep", chainOfClips(200, 1)},
        {"a billion layers", chainOfClips(9, 10)},
    };
    for (const auto& [fault, clips] : cases) {
        const auto package = packClips(clips);
        EXPECT_FALSE(package->timeline("0")) << fault;
        const std::size_t linesBefore = log.lines.size();
        EXPECT_FALSE(package->timeline("0")) << fault;
        EXPECT_EQ(log.lines.size(), linesBefore) << fault;
    }
    EXPECT_TRUE(packClips(chainOfClips(4, 3))->timeline("0"));
}

TEST_F(Packages, WhatIsNoPackageDoesNotOpen) {
    EXPECT_FALSE(Package::open(path));
    EXPECT_FALSE(pack({{"dot.png", "pixels"}}));
    EXPECT_FALSE(pack({{"index.json", "[]"}}));
    ASSERT_TRUE(packClips({}));
    files.write("Test.pack", files.read("Test.pack")->substr(0, 150));
    EXPECT_FALSE(Package::open(path));
}

TEST_F(Packages, CheckingGoesInStepsAndFindsAChangedByte) {
    const auto package =
        pack({{"a.png", std::string(1 << 20, 'a')}, {"b.png", "pixels"}, {"index.json", "{}"}});
    EXPECT_FALSE(package->checkNext().done);
    const Package::Progress end = package->checkNext();
    EXPECT_TRUE(end.done && !end.damaged);
    EXPECT_EQ(end.checkedBytes, 1'048'584);
    EXPECT_EQ(end.totalBytes, 1'048'584);

    packClips({});
    std::string bytes = files.read("Test.pack").value();
    bytes[bytes.find("pixels")] = 'P';
    files.write("Test.pack", bytes);
    const auto changed = Package::open(path);
    EXPECT_TRUE(changed->checkNext().damaged);
    EXPECT_EQ(changed->picture("dot")->read(), "");
}

}  // namespace
