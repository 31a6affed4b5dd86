#pragma once

#include "toolkit/MC.h"

class RootBase;

namespace FuncGame {

/// A holder with the picture file of that name in the data folder; empty when it is no picture.
View loadLocalImgFileById(const std::string& name);
/// A holder for the picture at `url`, from the data folder or fetched into it first.
View getRemoteImgFileById(RootBase& rt, const std::string& url);

}  // namespace FuncGame
