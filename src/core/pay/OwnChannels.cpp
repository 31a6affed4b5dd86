/*
 * Starts a payment with one of two extensions: `brevAneExt` for Alipay, `brevPayExt` for the other
 * three. Each adapter first lets `Orders::canPay` show a complaint and stops if there is one. The
 * extension's callback then leads to `Orders::check`, so no result reported on the device counts
 * as payment by itself.
 */
#include "core/pay/OwnChannels.h"

#include "core/Main.h"
#include "core/pay/Orders.h"
#include "core/sdk/BrevExtension.h"
#include "platform/io/Base64.h"
#include "platform/io/Log.h"
#include "platform/native/SdkObject.h"
#include "toolkit/Toast.h"

namespace {

constexpr const char* kAlipaySuccess = "{9000}";
constexpr const char* kUnionPayModel = "00";
constexpr const char* kTenpayMerchant = "2955434079";

/// Nothing for a number that has no code.
const char* smsBillingCode(const Value& number) {
    if (number == 1) return "29414990997360";
    return number == 2 ? "46423324687126" : nullptr;
}

// Takes out the first of each brace and no more: "{a{b}}" becomes "a{b}".
std::string withoutBraces(std::string text) {
    for (const char brace : {'{', '}'}) {
        if (const std::size_t at = text.find(brace); at != text.npos) text.erase(at, 1);
    }
    return text;
}

/// `result` reads "resultStatus={9000};memo={…};result={…}".
void onAlipayPayBack(Main& rt, const std::string& result) {
    const Value parts = Value(result).split(';');
    // Both values keep their braces here, which is why the success constant has them too.
    const Value status = parts[0].split('=')[1], memo = parts[1].split('=')[1];
    if (memo.isPresent() && status == kAlipaySuccess) return Orders::check(rt, OwnChannels::kAlipay.orderKey);

    const std::string reason = withoutBraces(memo.text());
    // A memo of "{}" is empty once its braces are gone, and gets the general message.
    FuncConfirm::stateTweenMc(rt, reason.empty() ? "购买金币失败。" : reason);
    // Reached on failure only; after a success the server is asked and this call is not made.
    rt.removeWinPay();
}

/// Whatever the payment extension reports, the server is asked.
SdkCallback checkOrder(Main& rt, const PayMethod& method) {
    // The callback runs after this function has returned, so it holds its own copy of `method`. It
    // only refers to `rt`, which must outlive the payment.
    return [&rt, method](const std::string&) { Orders::check(rt, method.orderKey); };
}

bool canUseExtension(Main& rt, const Orders::Complaints& complaints, bool isOrderComplete) {
    return Orders::canPay(rt, complaints, rt.brevPayExt != nullptr, isOrderComplete);
}

}  // namespace

void FuncAliPay::getAlipayApi(Main& rt, const PayOrder& order) {
    // Text that cannot be decoded becomes empty, and is then refused as a bad order.
    const std::string text = Base64::decode(order.alipayOrderInBase64()).value_or("");
    if (!Orders::canPay(rt, {"调用支付宝接口失败", "获取支付宝订单失败"}, rt.brevAneExt != nullptr,
                        !text.empty()))
        return;
    // Without the level, which may hold a signed order.
    rt.brevAneExt->onOtherStatus = [](const std::string& code, const std::string&) {
        Log::debug("Alipay status: " + code);
    };
    rt.brevAneExt->alipayPay(text, [&rt](const std::string& result) { onAlipayPayBack(rt, result); });
}

void FuncMMPay::getPayApi(Main& rt, const PayOrder& order) {
    const char* billingCode = smsBillingCode(order.productId());
    // A product other than 1 or 2 has no billing code, so it is refused here and the null pointer
    // never reaches the extension.
    if (!canUseExtension(rt, {"调用短信接口失败", "获取短信订单失败"}, order.amount() && billingCode)) return;
    rt.brevPayExt->call("submitSmsPay", {billingCode, order.amount(), checkOrder(rt, OwnChannels::kSms)});
}

void FuncUnionPay::getPayApi(Main& rt, const PayOrder& order) {
    if (!canUseExtension(rt, {"调用银联接口失败", "获取银联订单失败"}, order.amount().isSet())) return;
    rt.brevPayExt->call("submitUnionPay",
                        {order.amount(), kUnionPayModel, checkOrder(rt, OwnChannels::kUnionPay)});
}

void FuncTenPay::getPayApi(Main& rt, const PayOrder& order) {
    if (!canUseExtension(rt, {"调用财付通接口失败", "获取财付通订单失败"}, order.amount().isSet())) return;
    rt.brevPayExt->call("submitTenPay",
                        {order.amount(), kTenpayMerchant, checkOrder(rt, OwnChannels::kTenpay)});
}
