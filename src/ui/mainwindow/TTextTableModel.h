#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

// The titles of a column of the page's tables: shown in the header, broken into lines so that the
// table fits the page, and in its tooltip whole, with what the column holds.
struct TColumnHeader {
    const char* Shown;
    std::string_view Title;
    const char* Tip;
};

// A table of the page "NASEM 2021" as an item model of fixed size whose cells are texts, the first
// column's left aligned with the titles of the rows, the others right aligned; it tells the views
// only the cells whose texts change.
template <std::size_t Rows, std::size_t Columns>
class TTextTableModel : public QAbstractTableModel {
public:
    using TRowTexts = std::array<QString, Columns>;

    TTextTableModel(QObject* parent, const std::array<TColumnHeader, Columns>& headers,
                    std::size_t titleColumns)
        : QAbstractTableModel(parent), FHeaders(headers), FTitleColumns(titleColumns) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(Rows);
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(Columns);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        const auto column = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole)
            return FTexts[row][column];
        if (role == Qt::TextAlignmentRole)
            return column < FTitleColumns ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return CellData(row, column, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        const TColumnHeader& header = FHeaders[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(header.Shown);
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(header.Title) + QStringLiteral(": ") +
                   QString::fromUtf8(header.Tip);
        return {};
    }

protected:
    // The data of the roles other than the text and its alignment.
    virtual QVariant CellData(std::size_t row, std::size_t column, int role) const = 0;

    const QString& Text(std::size_t row, std::size_t column) const { return FTexts[row][column]; }

    // Shows texts in row; only the cells that change are told to the views.
    void ShowRow(std::size_t row, const TRowTexts& texts) {
        for (std::size_t column = 0; column < Columns; ++column) {
            if (texts[column] == FTexts[row][column])
                continue;
            FTexts[row][column] = texts[column];
            const QModelIndex cell = index(static_cast<int>(row), static_cast<int>(column));
            emit dataChanged(cell, cell);
        }
    }

private:
    std::array<TColumnHeader, Columns> FHeaders;
    std::size_t FTitleColumns;
    std::array<TRowTexts, Rows> FTexts;
};
