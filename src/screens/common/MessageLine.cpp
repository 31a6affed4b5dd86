/*
 * Builds the coloured label for one world message. System notices are coloured by the markers in
 * their text, and players' lines by the position of each piece, so the two need separate builders.
 * The caller's style sets the size and the presence rule for both, while the players' colours are
 * fixed here.
 */
#include "screens/common/MessageLine.h"

#include "platform/io/Utf8.h"
#include "toolkit/text/Highlight.h"

namespace {

constexpr Func::Markers kAngles{U'<', U'>'}, kCrossedAngles{U'≮', U'≯'};

struct SenderColours {
    Colour channel, sender;
};
// An honoured sender has one colour for channel and name alike; the other two sets tell them
// apart.
constexpr SenderColours kOwn{0x009DDE, 0xA8FF00}, kHonoured{0xFF4E00, 0xFF4E00},
    kOrdinary{0x009DDE, 0x1ED2FF};

Label noticeLine(const Rect& box, const WorldMessage& notice, const MessageStyle& style) {
    const CardRecord card = notice.linkedCard();
    // A notice with a linked card colours the span in ≮≯ by the card's quality, through the
    // palette method that the style selects. Without a card the span in <> takes the style's fixed
    // colour.
    const Func::SpanStyle subject =
        style.isGiven(card.value()) ? Func::SpanStyle{kCrossedAngles, {(card.quality().*style.cardColour)()}}
                                    : Func::SpanStyle{kAngles, {style.angled}};
    return Func::fmtTxtWithSquareBrackets4(
        FuncText::getTextField(box, notice.text(), style.notice, style.size), subject,
        {Func::kBraces, {style.braced}});
}

struct Piece {
    std::string text;
    Colour colour;
};

/// A label of pieces in their own colours. Nothing in a piece is read as a marker, so a player's own text
/// stays as typed.
Label piecesLabel(const Rect& box, int size, const std::vector<Piece>& pieces) {
    std::string line;
    for (const Piece& piece : pieces) {
        line += Utf8::repair(piece.text);
    }
    const Label label = FuncText::getTextField(box, line, kWhite, size);
    std::size_t begin = 0;
    for (const auto& [text, colour] : pieces) {
        // Each range starts where the last one ended: pieces of 2, 5 and 4 characters cover 0 to
        // 2, 2 to 7 and 7 to 11.
        const std::size_t end = begin + Utf8::length(text);
        label->formatRange(begin, end, {.colour = colour});
        begin = end;
    }
    return label;
}

Label playerLine(const Rect& box, const WorldMessage& message, const Value& ownId,
                 const MessageStyle& style) {
    // An absent honour becomes an empty string, which adds nothing to the name and also selects
    // the ordinary colours below.
    const std::string honour =
        style.isGiven(message.senderHonour()) ? message.senderHonour().text() + "·" : "";
    const std::string vip = style.isGiven(message.senderVip()) ? "(V" + message.senderVip().text() + ")" : "";
    const SenderColours others = honour.empty() ? kOrdinary : kHonoured;
    // Being one's own line outranks honour, so honoured players see their own messages in kOwn.
    const SenderColours colours = message.senderId() == ownId ? kOwn : others;
    return piecesLabel(box, style.size,
                       {{message.channel(), colours.channel},
                        {honour + message.senderName() + vip + "：", colours.sender},
                        {message.text(), kWhite}});
}

}  // namespace

Label messageLine(const Rect& box, const WorldMessage& message, const Value& ownId,
                  const MessageStyle& style) {
    return message.isSystemNotice() ? noticeLine(box, message, style)
                                    : playerLine(box, message, ownId, style);
}
