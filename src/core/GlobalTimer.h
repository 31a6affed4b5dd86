#pragma once

class Main;

/// One second of a session: the world-message poll, the hint, the free meal, stamina and the keep gift.
void timerGlobalHandler(Main& rt);
