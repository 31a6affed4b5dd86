#pragma once

#include "core/records/Record.h"

/// One of the storehouse's bags, as a reply carries it.
class Bag : public Record {
public:
    using Record::Record;

    /// The place in `oBag` of a bag's type; -1 for a type that cannot be one.
    static int indexOf(int type) { return type > 0 && type <= Value::kMaxPaddedSize ? type - 1 : -1; }

    int index() const { return indexOf(data["type"].toInt()); }
    Value items() const { return data["ts"]; }
};

class BagItem : public Record {
public:
    using Record::Record;

    /// Of a fragment, the template id of its character.
    Value id() const { return data["i"]; }
    Value count() const { return data["m"]; }
    Value name() const { return data["n"]; }
    Value description() const { return data["d"]; }
    /// In silver.
    Value salePrice() const { return data["s"]; }
};
