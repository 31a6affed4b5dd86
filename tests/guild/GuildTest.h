#pragma once

#include "support/Client.h"

class GuildTest : public ClientTest {
protected:
    static constexpr int kOutsider = 0, kMember = 1, kViceMaster = 2, kMaster = 3, kApplicant = 9;

    /// Signs in with a role and goes to the guild scene.
    void enterAs(int role) {
        signIn(R"({"ctm": {"gl": ")" + std::to_string(role) + R"("}})");
        tap("menu.menubtn6");
        sent();
    }

    /// Taps a target, and answers the request that this must send.
    void exchange(std::string_view target, std::string_view request, std::string_view json) {
        tap(target);
        EXPECT_EQ(sent(), request);
        reply(json);
    }

    void fillIn(const std::vector<std::string>& texts) {
        int field = 0;
        for (const std::string& text : texts)
            type(field++, text);
    }

    /// Skips the playback and taps its result and any award away.
    void sitOutFight() {
        ASSERT_TRUE(rt().win_Fight_Ctrl);
        waitUntil([&] {
            if (canTap("btn.btnbreak")) tap("btn.btnbreak");
            if (rt().win_Award_Ctrl || rt().win_Result_Ctrl) tapAt(kLayout.centre());
            return !rt().win_Fight_Ctrl && !rt().win_Result_Ctrl && !rt().win_Award_Ctrl;
        });
    }

    /// Taps a target, which must only complain.
    void expectComplaint(std::string_view target, std::string_view complaint) {
        tap(target);
        EXPECT_EQ(toast(), complaint);
        EXPECT_EQ(sent(), "");
        outwaitToast();
    }
};
