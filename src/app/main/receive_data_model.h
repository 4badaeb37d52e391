// The lines of the "Receive Data" list: one "0xHH" line per byte received from
// the board, with no length limit. A board that talks at the full line rate
// for hours adds millions of lines, so the bytes are kept one byte per line
// and their text is made only for the lines on screen.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <cstdint>
#include <vector>

class ReceiveDataModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Adds one line per byte, in order, as one insertion for the whole chunk.
    // Lines past the largest row count a view can show are dropped.
    void append(const QByteArray& bytes);
    // Empties the list; the next byte starts it anew.
    void clear();

    int size() const { return static_cast<int>(bytes_.size()); }
    std::uint8_t byteAt(int row) const { return bytes_[static_cast<std::size_t>(row)]; }

private:
    std::vector<std::uint8_t> bytes_;
};
