#include "platform/io/Package.h"

#include <unordered_map>

#include "platform/io/Archive.h"
#include "platform/io/Log.h"
#include "platform/io/TimelineReader.h"
#include "platform/io/Value.h"

namespace {

constexpr const char* kIndexEntry = "index.json";
constexpr const char* kFontEntry = "font.ttc";
constexpr std::int64_t kCheckStepBytes = 1 << 20;
constexpr double kMaxPictureSide = 8192;

struct Symbol {
    std::string kind;
    Value description;
    PictureData picture;
    SoundData sound;
    TimelineData timeline;
    /// Set before the clip is read, so that one that contains itself finds nothing.
    bool timelineWasRead = false;
};

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

Value readJson(Archive& archive, const std::string& entry) {
    return Value::parse(archive.read(entry).value_or("")).value_or(Value());
}

std::function<std::string()> entryReader(std::shared_ptr<Archive> archive, std::string entry) {
    return [archive = std::move(archive), entry = std::move(entry)] {
        return archive->read(entry).value_or("");
    };
}

bool isPictureSide(double length) {
    return length >= 1 && length <= kMaxPictureSide;
}

}  // namespace

struct Package::Contents {
    Symbol* find(std::string_view name, std::string_view kind) {
        const auto found = symbols.find(name);
        return found != symbols.end() && found->second.kind == kind ? &found->second : nullptr;
    }

    std::shared_ptr<Archive> archive;
    std::unordered_map<std::string, Symbol, NameHash, std::equal_to<>> symbols;
    int clipsBeingRead = 0;
    Progress progress;
    int checkedEntries = 0;
};

std::shared_ptr<Package> Package::open(const std::string& path) {
    auto contents = std::make_unique<Contents>();
    contents->archive = Archive::open(path);
    if (!contents->archive) return nullptr;
    const Value index = readJson(*contents->archive, kIndexEntry);
    if (!index.isObject()) return nullptr;

    for (const auto& [name, description] : index.members()) {
        contents->symbols[name] = {description["kind"].text(), description};
    }
    for (int entry = 0; entry < contents->archive->entryCount(); ++entry) {
        contents->progress.totalBytes += contents->archive->entrySize(entry);
    }
    return std::shared_ptr<Package>(new Package(std::move(contents)));
}

Package::Package(std::unique_ptr<Contents> contents) : contents(std::move(contents)) {}

Package::~Package() = default;

PictureData Package::picture(std::string_view symbol) {
    Symbol* found = contents->find(symbol, "picture");
    if (!found) return nullptr;
    if (found->picture) return found->picture;

    const Size size{found->description["width"].toNumber(), found->description["height"].toNumber()};
    if (!isPictureSide(size.width) || !isPictureSide(size.height)) return nullptr;
    const std::string name(symbol);
    found->picture = std::make_shared<const Picture>(Picture{name, size, found->description["opaque"].isSet(),
                                                             entryReader(contents->archive, name + ".png")});
    return found->picture;
}

TimelineData Package::timeline(std::string_view symbol) {
    Symbol* found = contents->find(symbol, "clip");
    if (!found) return nullptr;
    if (found->timelineWasRead || contents->clipsBeingRead >= kMaxClipDepth) return found->timeline;

    const std::string name(symbol);
    found->timelineWasRead = true;
    ++contents->clipsBeingRead;
    found->timeline = readTimeline(name, readJson(*contents->archive, name + ".json"), *this);
    --contents->clipsBeingRead;
    if (!found->timeline) Log::error("the clip " + name + " is damaged");
    return found->timeline;
}

std::optional<ButtonFaces> Package::button(std::string_view symbol) {
    const Symbol* found = contents->find(symbol, "button");
    if (!found) return std::nullopt;
    const PictureData up = picture(found->description["up"].text());
    if (!up) return std::nullopt;
    const auto faceOrUp = [&](std::string_view state) {
        const PictureData face = picture(found->description[state].text());
        return face ? face : up;
    };
    return ButtonFaces{up, faceOrUp("over"), faceOrUp("down")};
}

SoundData Package::sound(std::string_view symbol) {
    Symbol* found = contents->find(symbol, "sound");
    if (!found) return nullptr;
    if (!found->sound) {
        const std::string name(symbol);
        found->sound =
            std::make_shared<const Sound>(Sound{name, entryReader(contents->archive, name + ".ogg")});
    }
    return found->sound;
}

std::string Package::font() {
    return contents->archive->read(kFontEntry).value_or("");
}

Package::Progress Package::checkNext() {
    Archive& archive = *contents->archive;
    Progress& progress = contents->progress;
    int& entry = contents->checkedEntries;
    const std::int64_t goal = progress.checkedBytes + kCheckStepBytes;
    for (; entry < archive.entryCount() && progress.checkedBytes < goal && !progress.damaged; ++entry) {
        progress.damaged = !archive.read(entry);
        progress.checkedBytes += archive.entrySize(entry);
    }
    progress.done = progress.damaged || entry == archive.entryCount();
    return progress;
}
