/*
 * Takes a new player to chosen moments of the first session: the story's choices, single lines of
 * its clips, and steps of the guide after it. Every stop is Unlaunched and starts from arrive or
 * playStory, so none relies on a running client.
 */
#include "screens/entry/Game_Story_Ctrl.h"
#include "support/NewPlayer.h"
#include "tour/Tour.h"

using namespace NewPlayer;

namespace {

/// The story's clips give each line this many frames.
constexpr int kBeat = 100;

// Clip and line are template arguments, so each instantiation is a plain function taking only a
// Client and fits the same slot as the lambdas. The choices come before updateAction, which starts
// the clip.
template <int clip, int line>
void watch(Client& client) {
    arrive(client);
    makeChoices(client);
    client.rt().game_Story_Ctrl->updateAction(clip);
    client.waitFrames(line * kBeat - 15);
}

template <int step>
void guideTo(Client& client) {
    // The story is played through before the guide step is sought. Waiting out the toast keeps it
    // off the screen the stop ends on.
    playStory(client);
    reachStep(client, step);
    client.outwaitToast();
    client.waitFrames(10);
}

const Tour kGuide{"guide",
                  {
                      {"Game_Story_Ctrl_intro",
                       [](Client& client) {
                           arrive(client);
                           // The platform is switched after arrival but before update, so the
                           // update runs under the new one.
                           client.becomePlatform("wdj");
                           client.rt().game_Story_Ctrl.update();
                           client.waitFrames(120);
                       },
                       TourStop::Unlaunched},
                      {"Game_Story_Ctrl_sex",
                       [](Client& client) {
                           arrive(client);
                           client.tap("bg.storysex2");
                       },
                       TourStop::Unlaunched},
                      {"Game_Story_Ctrl_companion",
                       [](Client& client) {
                           arrive(client);
                           chooseCompanion(client);
                       },
                       TourStop::Unlaunched},
                      {"Game_Story_Ctrl_name",
                       [](Client& client) {
                           arrive(client);
                           chooseName(client);
                       },
                       TourStop::Unlaunched},
                      {"Game_Story_Ctrl_letter", watch<1, 1>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_hairpin", watch<1, 2>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_gate", watch<1, 4>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_assassin", watch<1, 5>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_sister", watch<2, 2>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_fox", watch<2, 4>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_maid", watch<3, 3>, TourStop::Unlaunched},
                      {"Game_Story_Ctrl_dawn", watch<3, 4>, TourStop::Unlaunched},
                      {"Game_Newhand_Ctrl", guideTo<1001>, TourStop::Unlaunched},
                      {"Game_Newhand_Ctrl_card", guideTo<1003>, TourStop::Unlaunched},
                      {"Game_Newhand_Ctrl_speech", guideTo<2004>, TourStop::Unlaunched},
                  }};

}  // namespace
