#include "screens/common/MessageLine.h"

#include "core/records/Presence.h"
#include "toolkit/text/Highlight.h"

namespace {

constexpr Func::Markers kAngles{U'<', U'>'}, kCrossedAngles{U'≮', U'≯'}, kCorners{U'『', U'』'};

struct SenderColours {
    Colour channel, sender;
};
constexpr SenderColours kOwn{0x009DDE, 0xA8FF00}, kHonoured{0xFF4E00, 0xFF4E00},
    kOrdinary{0x009DDE, 0x1ED2FF};

Label noticeLine(const Rect& box, const WorldMessage& notice, const MessageStyle& style) {
    const CardRecord card = notice.linkedCard();
    const Func::SpanStyle subject =
        card.value() ? Func::SpanStyle{kCrossedAngles, {(card.quality().*style.cardColour)()}}
                     : Func::SpanStyle{kAngles, {style.angled}};
    return Func::fmtTxtWithSquareBrackets4(
        FuncText::getTextField(box, notice.text(), style.notice, style.size), subject,
        {Func::kBraces, {style.braced}});
}

Label playerLine(const Rect& box, const WorldMessage& message, const Value& ownId, int size) {
    const std::string honour =
        isSetByValue(message.senderHonour()) ? message.senderHonour().text() + "·" : "";
    const std::string vip = isSetByValue(message.senderVip()) ? "(V" + message.senderVip().text() + ")" : "";
    const std::string line =
        "≮" + message.channel() + "≯『" + honour + message.senderName() + vip + "：』" + message.text();
    const SenderColours others = honour.empty() ? kOrdinary : kHonoured;
    const SenderColours colours = message.senderId() == ownId ? kOwn : others;
    return Func::fmtTxtWithSquareBrackets4(FuncText::getTextField(box, line, kWhite, size),
                                           {kCrossedAngles, {colours.channel}}, {kCorners, {colours.sender}});
}

}  // namespace

Label messageLine(const Rect& box, const WorldMessage& message, const Value& ownId,
                  const MessageStyle& style) {
    return message.isSystemNotice() ? noticeLine(box, message, style)
                                    : playerLine(box, message, ownId, style.size);
}
