/*
 * Gives view tests a `RootBase` on the stage, with six picture packages loaded before each test,
 * and a layer that shows one view at a time.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/Driver.h"
#include "toolkit/RootBase.h"

/// A bare root with the picture packages loaded.
class ViewFixture : public testing::Test, public Driver, private PackageOwner {
protected:
    void SetUp() override {
        load(rt.packCardChar, "CardChar");
        load(rt.packCardEquip, "CardEquip");
        load(rt.packCardSkill, "CardSkill");
        load(rt.packCardItem, "CardItem");
        load(rt.packCardFight, "CardFight");
        load(rt.packCardResource, "CardResource");
    }

    /// Makes `view` all that is on the screen.
    MC& show(const View& view) { return shown.rebuild().add(view); }

    static Value json(std::string_view text) { return Value::parse(text).value(); }

    // Must stay declared before `shown`, which is built from it.
    RootBase& rt = stage().add(std::make_shared<RootBase>());
    Layer shown{rt};

private:
    void load(std::unique_ptr<LoadElement>& package, const std::string& name) {
        package = std::make_unique<LoadElement>(rt, static_cast<PackageOwner&>(*this),
                                                packageFolder() + name + ".pack", name);
        // Loading goes on while this waits, so packages load one after another and a test body
        // finds them ready.
        waitUntil([&] { return package->isLoaded(); });
    }

    void setChildProgress(const std::string&, std::int64_t, const std::string&) override {}
    void elementLoaded() override {}
    // Reports the package by name, so that a failed load shows up as a test failure.
    void elementFailed(const std::string& packName) override {
        ADD_FAILURE() << packName << " does not load";
    }
};
