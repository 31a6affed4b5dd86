/*
 * Checks the packer from template text up to rendered packages, on a small source tree written to
 * a temporary directory. The fixture writes shared parts first; a test adds its manifest and then
 * expands, reads or builds, and each of those steps relies on the one before. Faults are matched
 * by message, since the wording has to lead an author to the place of the mistake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "packer/Error.h"
#include "packer/manifest/ManifestReader.h"
#include "packer/output/Renderer.h"

namespace packer {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        write("parts/palette.json", R"({"gold": "#D9AE55"})");
        write("parts/defs.svg", "");
        // The two defaults differ. A param ignores a value of the same name around the include, so
        // x is 0 although the caller set 5, unless it is passed, as x + 1 gives 6. A default gives
        // way to the surrounding value, so ink is red. The caller's own x stays 5.
        write("parts/hair-long.svg", "{{#param x=0}}{{#default ink='black'}}<{{x}} {{ink}}>");
        // This part and the next include each other, so expansion has to notice the circle to end
        // at all.
        write("parts/endless.svg", "{{> parts/again}}");
        write("parts/again.svg", "{{> parts/endless}}");
    }
    ~PackerTest() override { std::filesystem::remove_all(root_); }

    void write(const Path& name, std::string_view text) const { writeFile(root_ / name, text); }

    std::string expand(std::string_view text) const {
        return Template(text, root_ / "picture.svg").expand(sources_, Scope());
    }

    Package read(std::string_view manifest) const {
        write("Main/things.json", manifest);
        return readPackage(sources_, "Main");
    }

    Rendered build(std::string_view manifest) const {
        return render(read(manifest), root_ / "cache", [](const std::string&) { return true; });
    }

private:
    // The process id keeps test programs running at the same time out of each other's files. This
    // member must stand before sources_, which is initialised from it.
    Path root_ = std::filesystem::temp_directory_path() / ("tangying-packer-" + std::to_string(getpid()));
    Sources sources_{root_};
};

TEST_F(PackerTest, ExpandsTemplates) {
    const std::pair<const char*, const char*> cases[] = {
        {"{{1 + 2 * 3 - 4 / 8}} {{10 - 3 - 2}} {{-sin(180)}}", "6.5 5 0"},
        {"{{size ?? 24}} {{0 ?? 24}} {{missing ? 'a' : 'b'}}", "24 0 b"},
        {"{{'棠影记'[1]}}{{len('棠影记')}}{{'n' + pad(7, 2)}}", "影3n07"},
        {"{{mix(#000, #FF8000, 0.5)}}", "#804000"},
        {"{{#for i in 1..3}}{{#if i == 1}}a{{else if i == 2}}b{{else}}{{index}}{{/if}}{{/for}}", "ab2"},
        {"a{{! skips {{this}} too }}b", "ab"},
        {"{{#set x=5 ink='red'}}{{> hair-{{'long'}}}}{{> hair-long x=x + 1}}{{x}}", "<0 red><6 red>5"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(expand(text), expected) << text;
    }
}

TEST_F(PackerTest, SaysWhereATemplateIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n{{width + 1}}", "line 3: unknown value \"width\""},
        {"{{#for i in 1..2}}", "expected {{/for}}"},
        {"{{1 / 0}}", "not a finite number"},
        {"{{> nowhere}}", "there is no file \"nowhere\""},
        {"{{> endless}}", "the includes never end"},
    };
    for (const auto& [text, message] : cases) {
        // The matcher needs something it can call, hence the lambda around the expansion.
        EXPECT_THAT([&] { expand(text); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(PackerTest, RepeatsEntriesAndSharesTimelines) {
    // Two rows times two sides make four candidates. The condition drops 8 with side a, leaving
    // 7a, 7b and 8b.
    write("Main/cast.table.json", R"({"columns": ["id", "reach"], "rows": [[7, 30], [8, null]]})");
    write("Main/lunge.clip", R"({"layers": [{"slot": "{{side}}", "at": [{{reach ?? 10}}, 0]},]})");
    const Package package =
        read(R"([{"rows": "cast", "for": {"side": ["a", "b"]}, "if": "id == 7 || side == 'b'",
                                      "clip": "{{id}}{{side}}", "timeline": "lunge"}])");

    EXPECT_THAT(package.clips,
                testing::ElementsAre(testing::Key("7a"), testing::Key("7b"), testing::Key("8b")));
    EXPECT_EQ(package.clips.at("8b")["layers"].dump(), R"([{"slot":"b","keys":[{"x":10,"y":0,"frame":0}]}])");
}

TEST_F(PackerTest, NamesTheManifestAndSymbolOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"clip": "a"}, {"clip": "a"}])", "duplicate symbol"},
        {R"([{"clip": "a", "layers": [{"layers": [{"picture": "b"}]}]}])", "Main has no picture \"b\""},
        {R"([{"clip": "a", "layers": [{"clip": "a"}]}])", "the clip a contains itself"},
        {R"([{"clip": "a", "frame": 2}])", "unknown key \"frame\""},
        {R"([{"picture": "a", "size": [4, 4], "draw": "<g>"}])", "bad SVG"},
        {R"([{"sound": "a", "tracks": [{"instrument": "bell", "notes": "H4"}]}])",
         "bell: \"H4\" is not a pitch"},
    };
    for (const auto& [manifest, message] : cases) {
        // Building both reads and renders, so a fault found in either step has to carry the same
        // prefix. A picture wanted by a nested layer is still reported under the outer symbol a.
        EXPECT_THAT([&] { build(manifest); },
                    ThrowsMessage<Error>(HasSubstr(std::string("Main/things.json: a: ") + message)));
    }
}

}  // namespace
}  // namespace packer
