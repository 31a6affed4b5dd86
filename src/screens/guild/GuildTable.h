#pragma once

#include <span>

#include "core/records/Membership.h"
#include "toolkit/Colours.h"
#include "toolkit/LiveRows.h"
#include "toolkit/MC.h"

/// The geometry of one of the guild's lists, which draws its captions and rows.
struct GuildTable {
    struct Column {
        const char* caption;
        double width;
    };
    struct Cell {
        Value text;
        Colour colour = kWhite;
    };
    using RowPainter = std::function<void(MC& row, const Value& entry)>;
    using IndexedRowPainter = std::function<void(MC& row, const Value& entry, int index)>;

    static constexpr Colour kCaptionColour = 0xFF4800;
    /// The own guild's row under a ranking.
    static constexpr Colour kOwnPlaceColour = 0x8AFF00, kOwnColour = 0x00F6FF;

    std::span<const Column> columns;
    /// The top left corner of the first row.
    Point origin;
    double pitch;
    int rowsInView;
    int textSize;
    /// Lies under each row, if given.
    const char* bar = nullptr;

    /// The wide board, with a well that fits the table.
    void addBoard(Container& window) const;
    /// The captions stand on a band above the first row.
    void addCaptions(Container& parent, int size) const;
    /// A row for each entry, dragged a row at a time when there are more than fit. Rows are painted as they
    /// come into view, so `paint` must not count on being called in order, or only once.
    LiveRows& addRows(Container& parent, const Value& entries, const RowPainter& paint) const;
    LiveRows& addRows(Container& parent, const Value& entries, const IndexedRowPainter& paint) const;
    /// Drags the rows from `offset` by as little as brings `row` into view.
    void scrollTo(LiveRows& rows, int row, double offset) const;
    /// Fills a row's columns from the left.
    void addCells(Container& row, std::initializer_list<Cell> cells) const;
    void addCell(Container& row, std::size_t column, const Cell& cell) const;
    /// Centres a picture of the main library in a row's column.
    DisplayObject& addIcon(Container& row, std::size_t column, std::string_view picture) const;
    /// Draws a divider under the rows, and returns the empty row beneath it.
    MC& addFooter(Container& parent) const;

    double width() const { return leftOf(columns.size()); }
    double leftOf(std::size_t column) const;

    static Cell roleCell(GuildRole role);
};
