#include "tour/Tour.h"

namespace {

const Tour kPalace{"palace",
                   {
                       {"Scene_Palace_Ctrl", [](Client& client) { client.tap("menu.menubtn5"); }},
                   }};

}  // namespace
