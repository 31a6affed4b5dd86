#pragma once

#include "core/records/Record.h"

/// One of the gold shop's goods, an entry of a list of `oShop`.
class ShopItem : public Record {
public:
    using Record::Record;

    Value id() const { return data["i"]; }
    Value name() const { return data["n"]; }
    Value description() const { return data["d"]; }
    /// In gold.
    Value price() const { return data["g"]; }
};
