#include <gmock/gmock.h>

#include "platform/io/Package.h"
#include "support/Driver.h"
#include "toolkit/Func.h"
#include "toolkit/RootBase.h"
#include "toolkit/assets/RemotePictures.h"

namespace {

class RemotePictureTest : public testing::Test, public Driver {
protected:
    MC& fetch(const std::string& url) { return rt.add(FuncGame::getRemoteImgFileById(rt, url)); }

    RootBase& rt = stage().add(std::make_shared<RootBase>());
    const std::string png = Runtime::current().library.picture("com.btn.checkright")->read();
};

TEST_F(RemotePictureTest, APictureIsStoredEvenAfterItsWindowClosedAndThenComesFromTheCache) {
    Func::rm(&fetch("http://cdn.test/a/spring.png"));
    ASSERT_TRUE(network.answer("http://cdn.test/a/spring.png?v=1716170400000", {png}));
    EXPECT_EQ(storage.read("images/activity/spring.png"), png);

    EXPECT_EQ(fetch("http://other.test/spring.png").width(), 48);
    EXPECT_EQ(network.urls.size(), 1u);
}

TEST_F(RemotePictureTest, OnlyARealPictureIsKept) {
    for (const HttpResponse& failure :
         {HttpResponse{"<html>"}, HttpResponse{png, "status 404"}, HttpResponse{png.substr(0, 60)}}) {
        MC& holder = fetch("http://cdn.test/spring.png");
        ASSERT_TRUE(network.answer("spring.png", failure));
        EXPECT_TRUE(shows("action.loadfileMC"));
        EXPECT_FALSE(storage.exists("images/activity/spring.png"));
        Func::rm(&holder);
    }
    MC& holder = fetch("http://cdn.test/spring.png");
    network.answer("spring.png", {png});
    EXPECT_EQ(holder.width(), 48);
}

TEST_F(RemotePictureTest, ViewsOfOneAddressShareItsDownload) {
    MC& first = fetch("http://cdn.test/spring.png");
    Func::rm(&fetch("http://cdn.test/spring.png"));
    MC& third = fetch("http://cdn.test/spring.png");
    EXPECT_EQ(network.urls.size(), 1u);

    ASSERT_TRUE(network.answer("spring.png", {png}));
    EXPECT_EQ(first.width(), 48);
    EXPECT_EQ(third.width(), 48);
    EXPECT_FALSE(shows("action.loadfileMC"));
}

TEST_F(RemotePictureTest, ASilentHostIsGivenUpAndTriedAgainAtTheNextView) {
    constexpr Milliseconds kHalfAMinute = 30'000;
    fetch("http://silent.test/spring.png");
    wait(kHalfAMinute - 1);
    fetch("http://silent.test/spring.png");
    wait(1);
    EXPECT_FALSE(network.answer("spring.png", {png}));
    EXPECT_EQ(count("action.loadfileMC"), 2);
    EXPECT_EQ(log.containing("no reply in time").size(), 1u);

    MC& again = fetch("http://silent.test/spring.png");
    ASSERT_EQ(network.urls.size(), 2u);
    ASSERT_TRUE(network.answer("spring.png", {png}));
    EXPECT_EQ(again.width(), 48);
}

TEST_F(RemotePictureTest, NoAddressLeavesTheFolderOrTheWeb) {
    for (const std::string& name : {std::string(), std::string("."), std::string(".."),
                                    std::string("..\\..\\x"), std::string(300, 'x')}) {
        EXPECT_THAT(FuncDownload::fileNameOf("http://cdn.test/" + name),
                    testing::MatchesRegex("images/activity/picture-[0-9]+"));
    }
    fetch("file:///etc/passwd");
    EXPECT_TRUE(network.urls.empty());
}

}  // namespace
