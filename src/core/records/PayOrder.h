#pragma once

#include "core/records/Record.h"

/// The order that the server has created for a payment: `oPalipay`.
class PayOrder : public Record {
public:
    using Record::Record;

    Value id() const { return data["o"]; }
    Value amount() const { return data["m"]; }
    Value productName() const { return data["d"]; }
    /// For SMS billing, the number of the billing code.
    Value productId() const { return data["t"]; }
    /// Where the platform tells the server of the payment.
    Value notifyUrl() const { return data["u"]; }
    /// Only Qihoo asks for it.
    Value rate() const { return data["r"]; }
    std::string alipayOrderInBase64() const { return data["s"].text(); }
};
