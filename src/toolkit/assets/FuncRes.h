#pragma once

#include <string>
#include <string_view>

#include "toolkit/BTN.h"
#include "toolkit/MC.h"

using Image = std::shared_ptr<Bitmap>;

/// Lookups in the main library by resource name ("bg.winbg"). Each makes a new display object; the pixels are
/// shared. A miss gives a placeholder of the right kind and one debug line.
namespace FuncRes {

Image getResByName(std::string_view name);
/// A clip, looping.
View getResMCById(std::string_view name);
std::shared_ptr<BTN> getResBtnById(std::string_view name);
/// Nothing on a miss.
SoundData getResSoundById(std::string_view name);

/// A bitmap of `picture`; an empty one for no picture.
Image getRes(PictureData picture);
/// A looping clip of `timeline`; an empty one for no timeline.
View getClip(TimelineData timeline);

/// An invisible picture over `area` that takes the taps there.
Image getBlank(const Rect& area);

/// The symbol of a resource name.
std::string symbolOf(std::string_view name);
PictureData placeholderPicture();

}  // namespace FuncRes
