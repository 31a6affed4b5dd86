/*
 * Settles the size and view of a picture and makes its template text a complete SVG document. Text
 * that is already a whole document keeps its own root and ignores the canvas; a fragment is
 * wrapped in a root built from it.
 */
#include "packer/picture/Document.h"

#include <fmt/format.h>

#include "packer/Error.h"

namespace packer {
namespace {

// Skips declarations and comments to reach the first element. If one of them is never closed, the
// search runs off the end and the answer is false.
bool isWholeDocument(std::string_view content) {
    size_t at = content.find('<');
    while (at != content.npos && (content.substr(at, 2) == "<?" || content.substr(at, 2) == "<!")) {
        at = content.find('<', content.find(content.substr(at, 4) == "<!--" ? "-->" : ">", at));
    }
    return at != content.npos && content.substr(at, 4) == "<svg" &&
           content.substr(0, content.find_last_not_of(" \t\r\n") + 1).ends_with("</svg>");
}

}  // namespace

Canvas readCanvas(const Json& size, const Json& origin, const Json& viewBox) {
    if (size.is_null()) return {};
    requireNumbers(size, 2, "size");
    Canvas canvas{toInt(size[0]), toInt(size[1])};
    if (canvas.width < 1 || canvas.height < 1) throw Error("\"size\" must be positive");
    Json view = {0, 0, canvas.width, canvas.height};
    if (!origin.is_null()) {
        requireNumbers(origin, 2, "origin");
        // The origin says where the point 0, 0 lies within the picture. Size 64, 64 with origin
        // 32, 32 gives the view -32, -32, 64, 64.
        view[0] = -toNumber(origin[0]);
        view[1] = -toNumber(origin[1]);
    }
    // A given viewBox replaces the whole view, the origin included.
    if (!viewBox.is_null()) view = viewBox;
    requireNumbers(view, 4, "viewBox");
    for (const Json& number : view) {
        canvas.viewBox += toText(number) + " ";
    }
    canvas.viewBox.pop_back();
    return canvas;
}

std::string makeDocument(std::string content, const Canvas& canvas, const std::string& definitions) {
    // The definitions go last because the first use of an id wins.
    if (isWholeDocument(content)) return content.insert(content.rfind("</svg>"), definitions);
    if (canvas.width == 0) throw Error("a template without <svg> needs a \"size\"");
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{}" height="{}" viewBox="{}">{}{}</svg>)",
        canvas.width, canvas.height, canvas.viewBox, content, definitions);
}

}  // namespace packer
