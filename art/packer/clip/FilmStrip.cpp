/*
 * Renders sample frames of a clip into a grid of equal cells. A first pass draws all frames onto a
 * recording surface to find the box they cover, which sets the cell size; a second draws the
 * chosen frames into the sheet. Both passes go through the same recursion: a clip draws its
 * layers, and a layer may draw a picture, another clip or a group. Position and opacity accumulate
 * on the way down.
 */
#include "packer/clip/FilmStrip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "packer/clip/Timeline.h"

namespace packer {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kMargin = 12;
constexpr double kCrossArm = 6;
constexpr double kSmallestScale = 1e-3;

void drawCross(cairo_t* pen) {
    cairo_set_source_rgba(pen, 0.4, 1, 0.6, 0.7);
    cairo_rectangle(pen, -kCrossArm, -0.5, 2 * kCrossArm, 1);
    cairo_rectangle(pen, -0.5, -kCrossArm, 1, 2 * kCrossArm);
    cairo_fill(pen);
}

void drawCell(cairo_t* pen, int width, int height, int frame) {
    cairo_set_source_rgb(pen, 0.2, 0.16, 0.24);
    cairo_rectangle(pen, 1, 1, width - 2, height - 2);
    cairo_fill(pen);
    cairo_set_source_rgb(pen, 0.8, 0.8, 0.8);
    cairo_move_to(pen, 3, kMargin);
    cairo_show_text(pen, std::to_string(frame).c_str());
    // Showing text leaves a current point behind, which is dropped so that the clip's drawing
    // starts with an empty path.
    cairo_new_path(pen);
}

}  // namespace

Image FilmStrip::draw(const std::string& symbol, int step, double zoom) const {
    const Json& clip = package_.clips.at(symbol);
    const Box box = extent(clip);
    const int width = static_cast<int>(box.width * zoom) + 2 * kMargin;
    const int height = static_cast<int>(box.height * zoom) + 2 * kMargin;
    // Rounds up, so that 10 frames at step 4 give 3 cells, for frames 0, 4 and 8.
    const int cells = (toInt(clip["frames"]) + step - 1) / step;
    // At least one column remains even when a cell is wider than the sheet, and a short clip gets
    // no empty columns.
    const int columns = std::clamp(kSheetWidth / width, 1, cells);

    Image sheet(columns * width, (cells + columns - 1) / columns * height);
    for (int cell = 0; cell < cells; ++cell) {
        const Pen pen = sheet.pen();
        cairo_translate(pen.get(), cell % columns * width, cell / columns * height);
        drawCell(pen.get(), width, height, cell * step);
        // Puts the box's top left corner at the margin: with box.x = -50 and zoom 2, the origin
        // lands 112 pixels into the cell.
        cairo_translate(pen.get(), kMargin - box.x * zoom, kMargin - box.y * zoom);
        cairo_scale(pen.get(), zoom, zoom);
        drawClip(pen.get(), clip, cell * step, 1);
        drawCross(pen.get());
    }
    return sheet;
}

Box FilmStrip::extent(const Json& clip) const {
    const std::shared_ptr<cairo_surface_t> recording(
        cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
    const Pen pen(cairo_create(recording.get()), cairo_destroy);
    // The cross is recorded too, so the box includes the origin and is not empty even for a clip
    // that shows nothing.
    drawCross(pen.get());
    for (int frame = 0; frame < clip["frames"]; ++frame) {
        drawClip(pen.get(), clip, frame, 1);
    }
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

void FilmStrip::drawClip(cairo_t* pen, const Json& clip, int frame, double alpha) const {
    // A nested clip loops at its own length: frame 25 of a 10-frame clip shows its frame 5.
    drawLayers(pen, clip, clip.value("mask", Json()), frame % toInt(clip["frames"]), alpha);
}

void FilmStrip::drawLayers(cairo_t* pen, const Json& group, const Json& mask, int frame, double alpha) const {
    for (const Json& layer : group["layers"]) {
        cairo_save(pen);
        // The mask is applied before the layer's pose, so it stays fixed in the clip's coordinates
        // while the layer moves. The save and restore around it keep it off the next layer.
        if (layer.value("masked", false) && !mask.is_null()) {
            cairo_rectangle(pen, mask[0], mask[1], mask[2], mask[3]);
            cairo_clip(pen);
        }
        drawLayer(pen, layer, frame, alpha);
        cairo_restore(pen);
    }
}

void FilmStrip::drawLayer(cairo_t* pen, const Json& layer, int frame, double alpha) const {
    const Pose pose = poseAt(layer, frame);
    alpha *= pose.alpha;
    // Cairo cannot invert a matrix with a zero scale and would put the pen into an error state,
    // losing whatever is drawn after it.
    if (alpha <= 0 || std::min(std::abs(pose.scaleX), std::abs(pose.scaleY)) < kSmallestScale) return;
    cairo_translate(pen, pose.x, pose.y);
    cairo_rotate(pen, pose.rotation * std::numbers::pi / 180);
    cairo_scale(pen, pose.scaleX, pose.scaleY);
    // Applied last, so the pivot is in the layer's own coordinates: with pivot [50, 20] and a pose
    // at (100, 100), the picture's point (50, 20) lands on (100, 100) and the layer turns around
    // it.
    if (layer.contains("pivot"))
        cairo_translate(pen, -toNumber(layer["pivot"][0]), -toNumber(layer["pivot"][1]));

    if (layer.contains("picture")) {
        const Image& picture = pictures_.at(toText(layer["picture"]));
        cairo_set_source_surface(pen, picture.surface(), 0, 0);
        cairo_paint_with_alpha(pen, alpha);
    } else if (layer.contains("clip")) {
        drawClip(pen, package_.clips.at(toText(layer["clip"])), frame, alpha);
    } else if (layer.contains("layers")) {
        drawLayers(pen, layer, nullptr, frame, alpha);
    } else {
        // A normalised layer that reaches this branch is a slot, which has no content of its own,
        // so a cross marks its place.
        drawCross(pen);
    }
}

}  // namespace packer
