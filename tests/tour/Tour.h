#pragma once

#include "support/Client.h"

/// One row of the tour: how a player gets to a screen, with the stand-in's data.
struct TourStop {
    /// The screen's class; a further view of it has a suffix: "Win_Improve_Ctrl_evolve".
    std::string name;
    void (*visit)(Client& client);
    /// Where `visit` starts: on the demo account's home screen, or before the program has been launched.
    enum { Home, Unlaunched } start = Home;
    /// The test label.
    std::string area;

    void walk(Client& client) const {
        client.useStandin();
        if (start == Home) client.signInAsDemo();
        // A row may script a reply of its own; afterwards the stand-in answers again.
        const auto server = client.network.server;
        visit(client);
        client.network.server = server;
    }
};

/// The tour is one table, to which each area's file in stops/ adds its rows.
struct Tour {
    Tour(const std::string& area, std::vector<TourStop> rows) {
        for (TourStop& row : rows) {
            row.area = area;
            stops().push_back(std::move(row));
        }
    }

    static std::vector<TourStop>& stops() {
        static std::vector<TourStop> all;
        return all;
    }
};
