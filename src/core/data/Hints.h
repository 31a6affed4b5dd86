#pragma once

class Main;

namespace FuncConfig {

/// Picks the first pending task that has a hint, into `currentTipSpeakId` and `currentTipSpeakText`.
void getTipSpeakId(Main& rt);
/// Goes where the current hint points.
void followTipSpeak(Main& rt);

}  // namespace FuncConfig
