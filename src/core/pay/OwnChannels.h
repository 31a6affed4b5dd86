#pragma once

#include "core/pay/PayMethod.h"
#include "core/records/PayOrder.h"

class Main;

/// The four ways in which the game's own accounts pay, and the adapters that start a payment in each.
namespace OwnChannels {

inline constexpr PayMethod kAlipay{.orderKey = 1, .picture = "btn.pay101", .caption = "支付宝\n充值"};
inline constexpr PayMethod kSms{.orderKey = 3, .picture = "btn.pay102", .caption = "暂时仅支持\n中国移动"};
inline constexpr PayMethod kUnionPay{.orderKey = 5, .picture = "btn.pay103", .caption = "银联\n支付"};
inline constexpr PayMethod kTenpay{.orderKey = 9, .picture = "btn.pay104", .caption = "财付通\n支付"};
/// In the order of a tier's flags.
inline constexpr PayMethod kAll[] = {kAlipay, kSms, kUnionPay, kTenpay};

}  // namespace OwnChannels

namespace FuncAliPay {
void getAlipayApi(Main& rt, const PayOrder& order);
}

namespace FuncMMPay {
void getPayApi(Main& rt, const PayOrder& order);
}

namespace FuncUnionPay {
void getPayApi(Main& rt, const PayOrder& order);
}

namespace FuncTenPay {
void getPayApi(Main& rt, const PayOrder& order);
}
