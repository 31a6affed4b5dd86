/*
 * Replaces a region's container, noting its index before clearing it, since the old one cannot be
 * looked up afterwards.
 */
#include "toolkit/Layer.h"

MC& Layer::rebuild(Point position) {
    const int index = content ? owner.indexOf(*content) : static_cast<int>(owner.children().size());
    clear();
    const View fresh = makeView();
    fresh->setPosition(position);
    owner.insert(fresh, index);
    content = *fresh;
    return *fresh;
}

void Layer::clear() {
    if (content) owner.remove(*content);
}
