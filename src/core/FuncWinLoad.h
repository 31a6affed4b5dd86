#pragma once

class Main;

/// The request overlay: it takes every tap while a request is in flight, and shows itself, with a close
/// button, only when the reply is slow.
namespace FuncWinLoad {

void updateLoad(Main& rt);
void removeLoad(Main& rt);

}  // namespace FuncWinLoad
