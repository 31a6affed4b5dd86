#pragma once

#include "core/records/Record.h"

/// The version block of the account server's reply: `oVer`.
class Version : public Record {
public:
    using Record::Record;

    /// "1.1.3"
    std::string latestClient() const { return data["v"].text(); }
    std::string latestBuild() const { return data["s"].text(); }
    std::string downloadPage() const { return data["u"].text(); }
    std::string packageBase() const { return data["d"].text(); }
    Value defaultZoneId() const { return data["i"]; }
    Value zones() const { return data["ts"]; }

    /// Build codes have twelve digits.
    bool hasNewerBuildThan(const std::string& buildCode) const {
        return data["s"].toLong() > Value(buildCode).toLong();
    }
};
