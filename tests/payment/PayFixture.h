#pragma once

#include "core/Navigation.h"
#include "support/Client.h"

class PayFixture : public ClientTest {
protected:
    static constexpr std::string_view kPriceList =
        R"({"payratio": {"p": "0", "g": "60", "ccb": "", "m": "", "ts": [
        {"i": "4", "r": "6", "g": "65", "q": "1,1,1,1"}]}})";

    void openTopUp(std::string_view priceList = kPriceList) {
        Open::topUp(rt());
        reply(priceList);
        sent();
    }

    /// Answers an order's create or check request.
    void replyOrder(const std::string& key,
                    const std::string& order = R"({"o": "A1", "m": "6.8", "d": "65金币",
                    "t": "2", "u": "http://notify.test/", "r": "10", "s": "c2lnbmVk"})") {
        reply(R"({"key": ")" + key + R"(", "palipay": )" + order + "}");
    }

    /// Long enough for a stand-in to give one answer.
    void letSdkAnswer() { wait(700); }

    /// The calls to the SDKs since the last time, separated by spaces.
    std::string called() {
        std::string joined;
        for (const std::string& call : std::exchange(native.sdkCalls, {})) {
            joined += (joined.empty() ? "" : " ") + call;
        }
        return joined;
    }

    /// Silences the store's stand-in, so that the test can answer in its place.
    RecordingSdk& takeOverSdk() const {
        auto& sdk = dynamic_cast<RecordingSdk&>(rt().brevPlatExt ? *rt().brevPlatExt : *rt().brevPlatGfanExt);
        sdk.isMuted = true;
        return sdk;
    }

    static std::string on(const std::string& gamePlat, const std::string& more = "") {
        return R"({"gamePlat": ")" + gamePlat + "\"" + (more.empty() ? "" : ", " + more) + "}";
    }
};
